/*
 * Builds the small scene the list tests run in and turns pointer actions into input events. SetUp
 * swaps in a new input and a new event system and makes the canvas; the Make helpers hang nodes
 * under it. The pointer helpers inject events into the current input and then run a frame, so a
 * test can check results right after the call.
 */
#include "ScrollListFixture.h"

#include "platform/SceneNode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace UiTests {

void ScrollListFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    // Install hands back the instance it replaces; both are kept so that TearDown can restore
    // them.
    previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
    previousEvents_ = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
    canvas_ = &Engine().CreateNode("Canvas");
    Add<Platform::Canvas>(*canvas_);
    Add<Platform::RectTransform>(*canvas_);
}

void ScrollListFixture::TearDown() {
    Platform::EventSystem::Install(previousEvents_);
    Platform::Input::Install(previousInput_);
    HeadlessEngineFixture::TearDown();
}

void ScrollListFixture::AddComponent(Platform::SceneNode& node, std::shared_ptr<Platform::Component> component) {
    Engine().AddComponent(node, std::move(component));
}

Platform::SceneNode& ScrollListFixture::MakeView(Platform::Vector2 size) {
    auto& node = Engine().CreateNode("View");
    Engine().SetParent(node, canvas_, false);
    auto rect = Add<Platform::RectTransform>(node);
    rect->SetSizeDelta(size);
    Add<Platform::Image>(node);
    return node;
}

Platform::SceneNode& ScrollListFixture::MakeTopLeft(Platform::SceneNode& parent, std::string name, Platform::Vector2 size) {
    auto& node = Engine().CreateNode(std::move(name));
    Engine().SetParent(node, &parent, false);
    auto rect = Add<Platform::RectTransform>(node);
    // With anchors and pivot at (0, 1), the anchored position is the offset of the top-left corner
    // from the parent's. Content moved up by 150 therefore reads y = 150.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    return node;
}

std::vector<std::shared_ptr<Platform::RectTransform>> ScrollListFixture::MakeRows(Platform::SceneNode& content, int count,
                                                                                 Platform::Vector2 size) {
    std::vector<std::shared_ptr<Platform::RectTransform>> rows;
    // The rows all start at the same corner; placing them is left to the list under test.
    for (int i = 0; i < count; ++i) {
        rows.push_back(Platform::RectTransform::Of(MakeTopLeft(content, "Row" + std::to_string(i), size)));
    }
    return rows;
}

void ScrollListFixture::Pointer(Platform::InputEvent::Kind kind, Platform::Vector2 at) {
    Platform::InputEvent event;
    event.EventKind = kind;
    event.Position = at;
    Platform::Input::Current()->Inject(event);
    RunFrames(1);
}

void ScrollListFixture::Drag(Platform::Vector2 from, Platform::Vector2 delta, bool release) {
    using Kind = Platform::InputEvent::Kind;
    // The first move only crosses the threshold, 20 pixels the way delta.y points; a delta.y of 0
    // counts as up. From y 960 with delta.y -100 the pointer goes to 940 and then 840.
    const Platform::Vector2 begun = from + Platform::Vector2{0, delta.y < 0 ? -20.0f : 20.0f};
    Pointer(Kind::PointerDown, from);
    Pointer(Kind::PointerMove, begun);
    Pointer(Kind::PointerMove, begun + delta);
    // Without release the pointer stays pressed, so a test can look at the list in mid-drag.
    if (release) {
        Pointer(Kind::PointerUp, begun + delta);
    }
}

void ScrollListFixture::Wheel(Platform::Vector2 at, Platform::Vector2 delta) {
    Platform::InputEvent event;
    event.EventKind = Platform::InputEvent::Kind::PointerMove;
    event.Position = at;
    // The move comes first, so the pointer is already over the point when the scroll arrives. Both
    // events share one frame, and the second reuses the position of the first.
    Platform::Input::Current()->Inject(event);
    event.EventKind = Platform::InputEvent::Kind::Scroll;
    event.ScrollDelta = delta;
    Platform::Input::Current()->Inject(event);
    RunFrames(1);
}

std::vector<std::string> ScrollListFixture::Console() const {
    std::vector<std::string> lines;
    for (const auto& line : engine_->ConsoleLines()) {
        lines.push_back(line.Text);
    }
    return lines;
}

}  // namespace UiTests
