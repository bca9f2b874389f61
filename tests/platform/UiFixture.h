#pragma once
// A headless engine with fresh input and event system, and helpers that build UI trees.

#include <memory>
#include <string>

#include "RenderFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace PlatformTests {

class UiFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
        previousEvents_ = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
    }
    void TearDown() override {
        Platform::EventSystem::Install(previousEvents_);
        Platform::Input::Install(previousInput_);
        RenderFixture::TearDown();
    }

public:
    // Open to the tables of cases that build trees.
    using RenderFixture::Add;
    Platform::Input& In() { return *Platform::Input::Current(); }
    Platform::EventSystem& Events() { return *Platform::EventSystem::Current(); }

    // A root overlay canvas covering the screen.
    Platform::SceneNode& MakeCanvas(std::string name = "Canvas") {
        auto& node = Engine().CreateNode(std::move(name));
        Add<Platform::Canvas>(node);
        Add<Platform::RectTransform>(node);
        return node;
    }
    // A rect under the parent, anchored at the given point (centre by default).
    Platform::SceneNode& MakeRect(Platform::SceneNode& parent, std::string name, Platform::Vector2 position,
                                  Platform::Vector2 size, Platform::Vector2 anchor = {0.5f, 0.5f}) {
        auto& node = Engine().CreateNode(std::move(name));
        Engine().SetParent(node, &parent, false);
        auto rect = Add<Platform::RectTransform>(node);
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return node;
    }
    std::shared_ptr<Platform::Image> MakeImage(Platform::SceneNode& parent, std::string name,
                                               Platform::Vector2 position, Platform::Vector2 size) {
        return Add<Platform::Image>(MakeRect(parent, std::move(name), position, size));
    }
    // A button whose clicks add to the counter.
    std::shared_ptr<Platform::Button> MakeButton(Platform::SceneNode& parent, std::string name,
                                                 Platform::Vector2 position, Platform::Vector2 size, int& clicks) {
        auto image = MakeImage(parent, std::move(name), position, size);
        auto button = Add<Platform::Button>(*image->Node());
        button->AddOnClick([&clicks] { ++clicks; });
        return button;
    }

    void Pointer(Platform::InputEvent::Kind kind, Platform::Vector2 position) {
        In().Inject({kind, position, 0, {}, {}});
        RunFrames(1);
    }
    // Down and up a frame apart at the screen point.
    void Click(Platform::Vector2 position) {
        Pointer(Platform::InputEvent::Kind::PointerDown, position);
        Pointer(Platform::InputEvent::Kind::PointerUp, position);
    }

private:
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<Platform::EventSystem> previousEvents_;
};

}  // namespace PlatformTests
