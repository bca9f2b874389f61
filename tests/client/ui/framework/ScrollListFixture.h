#pragma once
// A headless engine with fresh input and event system, an overlay canvas over the whole
// 1080 x 1920 screen (one unit a pixel) and a view at its centre; helpers that build a list
// over it (content and rows anchored and pivoted top-left) and drive the pointer.

#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessEngineFixture.h"

namespace Platform {
class EventSystem;
class SceneNode;
class Component;
}  // namespace Platform

namespace UiTests {

class ScrollListFixture : public TestSupport::HeadlessEngineFixture {
protected:
    static constexpr Platform::Vector2 Centre{540, 960};

    void SetUp() override;
    void TearDown() override;

    template <class C>
    std::shared_ptr<C> Add(Platform::SceneNode& node) {
        auto component = std::make_shared<C>();
        AddComponent(node, component);
        return component;
    }
    void AddComponent(Platform::SceneNode& node, std::shared_ptr<Platform::Component> component);
    Platform::SceneNode& Canvas() { return *canvas_; }
    // The view: a raycast target of the size, centred on the screen.
    Platform::SceneNode& MakeView(Platform::Vector2 size);
    // A rect under the parent, anchored and pivoted at its top-left corner.
    Platform::SceneNode& MakeTopLeft(Platform::SceneNode& parent, std::string name, Platform::Vector2 size);
    std::vector<std::shared_ptr<Platform::RectTransform>> MakeRows(Platform::SceneNode& content, int count,
                                                                   Platform::Vector2 size);

    // One pointer event, then its frame.
    void Pointer(Platform::InputEvent::Kind kind, Platform::Vector2 at);
    // Pressed at the point, past the drag threshold, then moved by delta (screen pixels, y up).
    void Drag(Platform::Vector2 from, Platform::Vector2 delta, bool release);
    void Wheel(Platform::Vector2 at, Platform::Vector2 delta);
    std::vector<std::string> Console() const;

private:
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<Platform::EventSystem> previousEvents_;
    Platform::SceneNode* canvas_ = nullptr;
};

}  // namespace UiTests
