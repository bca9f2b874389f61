// Where the pointer is relative to UI rects and blockers, and popups closing on an outside tap.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestViews.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRaycastBlocker.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessEngineFixture.h"

namespace ClientTests {
namespace {

using Client::UIHelper;
using Platform::InputEvent;
using Platform::RectTransform;
using Platform::SceneNode;
using Platform::Vector2;

// The default screen is 1080 × 1920; the panel sits at its centre, 200 pixels wide.
constexpr Vector2 Inside{540, 960};
// The panel covers x 440 to 640 and y 860 to 1060, so this point misses it on both axes.
constexpr Vector2 Outside{900, 300};

// Gives each test its own input, event system and UI manager in place of the installed ones. A
// test moves the pointer with Send, which also runs a frame, and then asks the static UIHelper
// about the result. UIHelper keeps state between calls, so it is reset at both ends of a test.
class UIHelperTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Install hands back the instance it replaces. The fixture keeps these so that TearDown
        // can put them back. This test runs with no render state installed.
        previousRender_ = Platform::RenderState::Install(nullptr);
        previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
        previousEvents_ = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
        previousManager_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
        // Must come before the first query of the test: the helper keeps the core canvas it finds
        // at first use, and one from an earlier test would belong to another engine.
        UIHelper::Reset();
        canvas_ = &Engine().CreateNode("Canvas");
        Add<Platform::Canvas>(*canvas_);
        Add<RectTransform>(*canvas_);
        UiTests::RegisterTestViews();
        UiTests::MakeCoreCanvas(Engine(), canvas_);
        // Needs canvas_ to exist, because MakeRect puts its node under it.
        panel_ = MakeRect("Panel", {200, 200});
    }
    void TearDown() override {
        // Drops what the helper keeps before the services and the engine it came from go away. The
        // services are then put back in the reverse order of SetUp.
        UIHelper::Reset();
        Client::UIManager::Install(previousManager_);
        Platform::EventSystem::Install(previousEvents_);
        Platform::Input::Install(previousInput_);
        Platform::RenderState::Install(previousRender_);
        HeadlessEngineFixture::TearDown();
    }

    template <typename C>
    std::shared_ptr<C> Add(SceneNode& node) {
        auto component = std::make_shared<C>();
        Engine().AddComponent(node, component);
        return component;
    }
    // A rect at the canvas centre.
    std::shared_ptr<RectTransform> MakeRect(std::string name, Vector2 size) {
        auto& node = Engine().CreateNode(std::move(name));
        Engine().SetParent(node, canvas_, false);
        auto rect = Add<RectTransform>(node);
        // With both anchors on the same point the parent's size adds nothing, so the size delta is
        // the whole size: {200, 200} reaches 100 to either side of the centre.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        return rect;
    }
    // Injects one event and runs a frame, so the event is already in effect when the caller makes
    // its check. A touch sent this way still counts as just begun on return; one more frame makes
    // it a held finger.
    void Send(InputEvent::Kind kind, Vector2 at, int finger = 0) {
        Platform::Input::Current()->Inject({kind, at, finger, {}, {}});
        RunFrames(1);
    }
    // Valid only between the Install in SetUp and the one in TearDown, as the instance is
    // dereferenced without a check.
    Client::UIManager& Manager() { return *Client::UIManager::Instance(); }

    SceneNode* canvas_ = nullptr;
    std::shared_ptr<RectTransform> panel_;

private:
    std::shared_ptr<Platform::RenderState> previousRender_;
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<Platform::EventSystem> previousEvents_;
    std::shared_ptr<Client::UIManager> previousManager_;
};

// The method answers false just when a touch has begun in this frame and lies outside the rect.
// With no new touch it answers true without regard to the position, so a true result alone does
// not prove a tap.
TEST_F(UIHelperTest, IsClickInRectangleAsksOnlyWhenATouchHasJustBegun) {
    // A mouse: no touch at all, wherever the pointer is.
    Send(InputEvent::Kind::PointerMove, Outside);
    EXPECT_TRUE(UIHelper::IsClickInRectangle(*panel_));

    Send(InputEvent::Kind::TouchDown, Outside);
    EXPECT_FALSE(UIHelper::IsClickInRectangle(*panel_));
    RunFrames(1);
    EXPECT_TRUE(UIHelper::IsClickInRectangle(*panel_)) << "a held finger is no new tap";
    // Lifts the finger so that the next TouchDown, which uses the same finger number 0, is a new
    // touch.
    Send(InputEvent::Kind::TouchUp, Outside);

    Send(InputEvent::Kind::TouchDown, Inside);
    EXPECT_TRUE(UIHelper::IsClickInRectangle(*panel_));
}

// Without a camera the screen point is tested directly. Once the core canvas renders through a
// camera, the helper has to agree with the rect test that is given the same camera.
TEST_F(UIHelperTest, RectangleContainsScreenPointGoesThroughTheCoreCanvasCamera) {
    auto canvas = canvas_->GetComponent<Platform::Canvas>();
    Send(InputEvent::Kind::PointerMove, Inside);
    EXPECT_TRUE(UIHelper::RectangleContainsScreenPoint(*panel_));
    Send(InputEvent::Kind::PointerMove, Outside);
    EXPECT_FALSE(UIHelper::RectangleContainsScreenPoint(*panel_));

    auto camera = Add<Platform::Camera>(Engine().CreateNode("Camera"));
    canvas->SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(50);
    // Lets the canvas be placed for its new mode before the camera is moved.
    RunFrames(1);
    // Move the camera after the canvas was placed: only a test through it sees the panel elsewhere.
    camera->Node()->GetTransform().SetPosition({0, 0, -20});
    // The expected value is worked out with the camera for each point, so this checks agreement
    // and not a fixed answer. The last two points lie 20 and 100 pixels from the centre on both
    // axes.
    for (const Vector2 at : {Inside, Outside, Vector2{560, 980}, Vector2{640, 1060}}) {
        Send(InputEvent::Kind::PointerMove, at);
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        EXPECT_EQ(UIHelper::RectangleContainsScreenPoint(*panel_),
                  RectTransform::RectangleContainsScreenPoint(*panel_, at, camera.get()));
    }
    Send(InputEvent::Kind::PointerMove, Inside);
    // If both tests gave the same answer at the centre, the loop above could pass even with a
    // helper that ignored the camera.
    ASSERT_NE(RectTransform::RectangleContainsScreenPoint(*panel_, Inside, camera.get()),
              RectTransform::RectangleContainsScreenPoint(*panel_, Inside))
        << "the case must tell the two tests apart";
}

// The first query settles which canvas is used until Reset. Replacing the core canvas afterwards
// changes nothing, even when the new one would need a camera.
TEST_F(UIHelperTest, TheCoreCanvasIsTakenAtFirstUseAndKept) {
    Send(InputEvent::Kind::PointerMove, Inside);
    EXPECT_TRUE(UIHelper::RectangleContainsScreenPoint(*panel_));
    // A later core canvas that renders through a camera is not seen.
    auto& other = Engine().CreateNode("Other");
    auto otherCanvas = Add<Platform::Canvas>(other);
    otherCanvas->SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
    otherCanvas->SetWorldCamera(Add<Platform::Camera>(Engine().CreateNode("Camera")));
    // Removes just the CoreCanvas component. The node, its Canvas and the panel below it stay, so
    // the last query still has a rect to test.
    Engine().Destroy(*canvas_->GetComponent<Client::CoreCanvas>());
    RunFrames(1);
    UiTests::MakeCoreCanvas(Engine(), &other);
    EXPECT_TRUE(UIHelper::RectangleContainsScreenPoint(*panel_));
}

// One stack of one or two hits under the pointer, with the answer expected for it. The bottom flag
// has no effect unless hasBottom is set.
struct HitCase {
    const char* name;
    bool top;     // the upper hit is a blocker that allows world clicks (else a plain image)
    bool bottom;  // likewise for the lower hit, when there is one
    bool hasBottom;
    bool expected;
};

TEST_F(UIHelperTest, IsPointerOverUIObjectSkipsBlockersThatAllowWorldClicks) {
    // The pointer is over UI as soon as one hit in the stack is not a passing blocker. In the
    // third case the top hit is skipped and the image below it gives true.
    const HitCase cases[] = {
        {"only a passing blocker", true, false, false, false},
        {"two passing blockers", true, true, true, false},
        {"a passing blocker over an image", true, false, true, true},
        {"an image on top", false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The holder has no graphic or blocker of its own, so it adds no hit. It groups the hits
        // of one case so that they can be removed together.
        auto& holder = *MakeRect(std::string("Holder ") + c.name, {400, 400})->Node();
        const auto place = [&](std::string name, bool passing) {
            auto& node = Engine().CreateNode(std::move(name));
            Engine().SetParent(node, &holder, false);
            auto rect = Add<RectTransform>(node);
            rect->SetSizeDelta({100, 100});
            if (passing) {
                Add<Client::UIRaycastBlocker>(node)->SetAllowWorldClick(true);
            } else {
                Add<Platform::Image>(node);
            }
        };
        if (c.hasBottom) {
            // Created before the top one, because a later sibling lies above an earlier one.
            place("Bottom", c.bottom);
        }
        place("Top", c.top);
        Send(InputEvent::Kind::PointerMove, Inside);
        EXPECT_EQ(UIHelper::IsPointerOverUIObject(), c.expected);
        // The hits have to be gone before the next case, or an image left here would turn a false
        // case true.
        Engine().Destroy(holder);
        RunFrames(1);
    }

    // A blocker that keeps world clicks counts as UI.
    auto& node = *MakeRect("Blocker", {100, 100})->Node();
    Add<Client::UIRaycastBlocker>(node);
    // The pointer is still at the centre from the last case, so no new event is needed.
    EXPECT_TRUE(UIHelper::IsPointerOverUIObject());
    Send(InputEvent::Kind::PointerMove, Outside);
    EXPECT_FALSE(UIHelper::IsPointerOverUIObject()) << "no hit at all";
}

TEST_F(UIHelperTest, TheHitsOfAPointerTestAreNotHeldAfterIt) {
    auto& node = *MakeRect("Hit", {100, 100})->Node();
    // A weak pointer leaves ownership to the engine, so whether it expires shows if someone else
    // still holds the image.
    std::weak_ptr<Platform::Image> image = Add<Platform::Image>(node);
    Send(InputEvent::Kind::PointerMove, Inside);
    // Makes sure the image was really hit; without a hit there would be nothing to hold and the
    // test would prove nothing.
    ASSERT_TRUE(UIHelper::IsPointerOverUIObject());
    // A held hit would outlive its node, and a later layout pass would read the freed node.
    Engine().DestroyImmediate(node);
    EXPECT_TRUE(image.expired());
}

// A popup closes when three things hold at once: a touch has just begun, it lies outside the
// exclusive rect, and the popup is the top one. The three steps break one condition, then another,
// then none.
TEST_F(UIHelperTest, UpdateHidingByAnyClickClosesOnlyThePopupOnTopOnAnOutsideTap) {
    // The callback writes to a local by reference, so activation has to call it before
    // ActivatePopup returns. If it did not, or the overlay had another type, the result would be
    // null and the assertion below would stop the test.
    const auto open = [this] {
        std::shared_ptr<UiTests::UIPopupTestSticky> popup;
        Manager().ActivatePopup<UiTests::UIPopupTestSticky>(
            std::make_shared<UiTests::UISetupTest>(), Client::ActivationSettings(false, [&popup](const auto& overlay) {
                popup = std::dynamic_pointer_cast<UiTests::UIPopupTestSticky>(overlay);
            }));
        return popup;
    };
    auto lower = open();
    auto upper = open();
    ASSERT_TRUE(lower && upper);

    Send(InputEvent::Kind::TouchDown, Outside);
    // The tap is outside, but the upper popup covers this one, so both stay open.
    UIHelper::UpdateHidingByAnyClick(*lower, *panel_);
    EXPECT_TRUE(Manager().FindPopup<UiTests::UIPopupTestSticky>()) << "not on top";
    EXPECT_EQ(Manager().OpenedPopups().size(), 2U);
    Send(InputEvent::Kind::TouchUp, Outside);

    Send(InputEvent::Kind::TouchDown, Inside);
    UIHelper::UpdateHidingByAnyClick(*upper, *panel_);
    EXPECT_EQ(Manager().OpenedPopups().size(), 2U) << "a tap inside the exclusive rect";
    Send(InputEvent::Kind::TouchUp, Inside);

    Send(InputEvent::Kind::TouchDown, Outside);
    UIHelper::UpdateHidingByAnyClick(*upper, *panel_);
    EXPECT_TRUE(Manager().IsPopupOnTop(*lower));
    // No event is sent in between, so the same touch still counts as new. The upper popup has
    // already left the list, which makes this one the top: calls made from top to bottom can close
    // two popups with one tap.
    UIHelper::UpdateHidingByAnyClick(*lower, *panel_);
    EXPECT_TRUE(Manager().OpenedPopups().empty()) << "the popup below is on top now";
}

}  // namespace
}  // namespace ClientTests
