#pragma once
// A headless engine on a 1080 x 2400 screen with the safe area (0, 60, 1080, 2250), a fresh UI
// manager over a core canvas whose scale factor tests choose, and helpers for rects under it.

#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
class UIManager;
}
namespace Platform {
class CanvasScaler;
class SceneNode;
class Component;
}  // namespace Platform

namespace UiTests {

class SafeAreaFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class C>
    std::shared_ptr<C> Add(Platform::SceneNode& node) {
        auto component = std::make_shared<C>();
        AddComponent(node, component);
        return component;
    }
    void AddComponent(Platform::SceneNode& node, std::shared_ptr<Platform::Component> component);
    // The canvas scale factor (the scaler follows the width).
    void SetScale(float scale);
    // A rect under the canvas, or under the parent.
    std::shared_ptr<Platform::RectTransform> MakeRect(std::string name, Platform::Vector2 size,
                                                      Platform::SceneNode* parent = nullptr);
    Platform::SceneNode& Canvas() { return *canvas_; }

private:
    std::shared_ptr<Client::UIManager> previousManager_;
    Platform::SceneNode* canvas_ = nullptr;
    std::shared_ptr<Platform::CanvasScaler> scaler_;
};

}  // namespace UiTests
