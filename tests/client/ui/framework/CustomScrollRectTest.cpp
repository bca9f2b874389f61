// The scroll view driven through the event system: the edge switches against the rubber band,
// the remembered movement type, wheel smoothing, normalised positions and the scroll bars.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ScrollListFixture.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "platform/SceneNode.h"
#include "platform/math/FloatMath.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"

namespace UiTests {
namespace {

using Client::CustomScrollRect;
using Kind = Platform::InputEvent::Kind;
using Platform::Vector2;

// How far the content gives way when pulled past an edge. It grows ever more slowly and stays
// below the view size: 200 units over a view of 400 give (1 - 1 / 1.275) * 400, about 86.3. The
// sign of the pull is dropped, so callers add the direction themselves.
float Rubber(float over, float view) { return (1 - 1 / (std::fabs(over) * 0.55f / view + 1)) * view; }

// A 400 x 400 view over a 400 x 1000 vertical content whose top is at the view's top: 600
// units below are hidden.
class CustomScrollRectTest : public ScrollListFixture {
protected:
    void SetUp() override {
        ScrollListFixture::SetUp();
        auto& view = MakeView({400, 400});
        scroll_ = Add<CustomScrollRect>(view);
        // The content hangs from its top left corner, so its y is 0 at the top of the list and
        // 1000 - 400 = 600 at the bottom. Y() reads this value directly.
        content_ = Platform::RectTransform::Of(MakeTopLeft(view, "Content", {400, 1000}));
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        // Counts change notifications. Tests that check the count reset it first, because their
        // earlier moves may have added to it.
        scroll_->AddOnValueChanged([this](Vector2) { ++changes_; });
        RunFrames(1);
    }
    float Y() const { return content_->AnchoredPosition().y; }
    // Drops any remaining speed and then runs enough frames for the elastic spring to bring the
    // content back to its edge.
    void Settle() {
        scroll_->StopMovement();
        RunFrames(120);
    }

    std::shared_ptr<CustomScrollRect> scroll_;
    std::shared_ptr<Platform::RectTransform> content_;
    int changes_ = 0;
};

// Runs the four combinations of the two switches through a pull at the top and a push at the
// bottom. A named edge must not give way at all; the other one must stretch as the rubber formula
// says.
TEST_F(CustomScrollRectTest, TheEdgeSwitchesClampOnlyTheEdgeTheyName) {
    struct Case {
        const char* name;
        bool start;
        bool end;
        bool stretchesAtTop;
        bool stretchesAtBottom;
    };
    const Case cases[] = {
        {"neither", false, false, true, true},
        {"start", true, false, false, true},
        {"end", false, true, true, false},
        {"both", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scroll_->SetDisableElasticStart(c.start);
        scroll_->SetDisableElasticEnd(c.end);
        // A drag against a switched edge can leave the movement type clamped. It is set back to
        // elastic before the component is disabled and enabled, because enabling takes the type
        // found at that moment as the one to remember.
        scroll_->SetMovement(CustomScrollRect::MovementType::Elastic);
        scroll_->SetEnabled(false);
        scroll_->SetEnabled(true);
        content_->SetAnchoredPosition({0, 0});
        Settle();

        // Pulled down by 200 at the top edge.
        Drag(Centre, {0, -200}, false);
        EXPECT_NEAR(Y(), c.stretchesAtTop ? -Rubber(200, 400) : 0.0f, 1e-3f);
        Pointer(Kind::PointerUp, Centre + Vector2{0, -220});
        Settle();
        EXPECT_NEAR(Y(), 0, 1e-2f) << "back at the edge";

        // Pushed up by 200 at the bottom edge.
        scroll_->SetMovement(CustomScrollRect::MovementType::Elastic);
        scroll_->SetEnabled(false);
        scroll_->SetEnabled(true);
        content_->SetAnchoredPosition({0, 600});
        Settle();
        Drag(Centre, {0, 200}, false);
        // At the bottom the stretch adds to the offset: 600 + 86.3 when the edge is elastic,
        // exactly 600 when its switch is on.
        EXPECT_NEAR(Y(), c.stretchesAtBottom ? 600 + Rubber(200, 400) : 600.0f, 1e-3f);
        Pointer(Kind::PointerUp, Centre + Vector2{0, 220});
        Settle();
        EXPECT_NEAR(Y(), 600, 1e-2f) << "springs back";
    }
}

// Only the start switch is on here, which makes the last check telling: the bottom edge is clamped
// purely because of what the enable remembered.
TEST_F(CustomScrollRectTest, TheSwitchOutlastsTheDragAndAnEnableRemembersIt) {
    scroll_->SetDisableElasticStart(true);
    Drag(Centre, {0, -100}, true);
    EXPECT_EQ(scroll_->Movement(), CustomScrollRect::MovementType::Clamped) << "until the next drag event";
    // The original type is kept aside while the clamp is in force, so at this point the two
    // differ.
    EXPECT_EQ(scroll_->OldMovementType(), CustomScrollRect::MovementType::Elastic);

    // Enabling again copies the present type, by now Clamped, into the remembered one. The elastic
    // type is lost, and later drags have nothing else to go back to.
    scroll_->SetEnabled(false);
    scroll_->SetEnabled(true);
    EXPECT_EQ(scroll_->OldMovementType(), CustomScrollRect::MovementType::Clamped);
    // Now even the bottom edge is clamped: the switch's clamp became the remembered type.
    content_->SetAnchoredPosition({0, 600});
    Settle();
    Drag(Centre, {0, 200}, false);
    EXPECT_NEAR(Y(), 600, 1e-3f);
}

// Repeats the spring by hand, frame by frame, with a frame time of 0.02 and a smoothing time of
// 0.3 for the wheel frame and 0.1 afterwards.
TEST_F(CustomScrollRectTest, AWheelPastTheEdgeSpringsBackThreeTimesSlower) {
    Wheel(Centre, {0, 40});  // up the wheel: toward the start, 40 past the top
    // The frame of the wheel springs back over three times the elasticity...
    float expected = -40;
    // SmoothDamp updates this speed, and the second call must go on from it; starting again from
    // zero would give another position.
    float speed = 0;
    expected = Platform::FloatMath::SmoothDamp(expected, 0, speed, 0.3f, std::numeric_limits<float>::infinity(), 0.02f);
    EXPECT_NEAR(Y(), expected, 1e-3f);
    // ...the next ones over the elasticity itself.
    expected = Platform::FloatMath::SmoothDamp(expected, 0, speed, 0.1f, std::numeric_limits<float>::infinity(), 0.02f);
    RunFrames(1);
    EXPECT_NEAR(Y(), expected, 1e-3f);
}

TEST_F(CustomScrollRectTest, APressStopsAMovingList) {
    // The content starts at 100, well inside the range of 0 to 600, so no edge interferes and the
    // speed is still positive after two frames.
    content_->SetAnchoredPosition({0, 100});
    scroll_->SetVelocity({0, 800});
    RunFrames(2);
    EXPECT_GT(scroll_->Velocity().y, 0);
    // The press alone stops the list; no drag follows it.
    Pointer(Kind::PointerDown, Centre);
    EXPECT_EQ(scroll_->Velocity(), Vector2::Zero());
    Pointer(Kind::PointerUp, Centre);
}

// A content of 200 in a view of 400 hides nothing, so there is no range to express as a fraction.
// The two offsets give the plain ends 1 and 0 instead.
TEST_F(CustomScrollRectTest, TheNormalisedPositionOfASmallContentTellsWhereItsLowerEdgeIs) {
    content_->SetSizeDelta({400, 200});
    content_->SetAnchoredPosition({0, -50});
    EXPECT_EQ(scroll_->VerticalNormalizedPosition(), 1) << "lower edge below the view's";
    content_->SetAnchoredPosition({0, 50});
    EXPECT_EQ(scroll_->VerticalNormalizedPosition(), 0);
}

TEST_F(CustomScrollRectTest, SettingTheNormalisedPositionMovesOnlyPastAHundredthAndStopsThatAxis) {
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1);
    // The value 1 is the top and 0 the bottom, so 0.25 puts the content at (1 - 0.25) * 600 = 450.
    scroll_->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Y(), 450);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.25f);

    scroll_->SetVelocity({30, 500});
    // The change is chosen as 0.009 / 600 so that over the 600 hidden units it amounts to 0.009,
    // just under the hundredth that counts as a move. The speed is left alone as well.
    scroll_->SetVerticalNormalizedPosition(0.25f - 0.009f / 600);
    EXPECT_FLOAT_EQ(Y(), 450) << "0.009 units: nothing moves";
    EXPECT_EQ(scroll_->Velocity(), Vector2(30, 500));
    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 300);
    EXPECT_EQ(scroll_->Velocity(), Vector2(30, 0)) << "only the moved axis stops";

    // The moves above are reported together in the next frame as one change. The frames after that
    // find the same position and report nothing.
    changes_ = 0;
    RunFrames(1);
    EXPECT_EQ(changes_, 1);
    RunFrames(2);
    EXPECT_EQ(changes_, 1) << "nothing changed, nothing heard";
}

// Puts a viewport between the view and the content, then checks the bar with a content that is too
// tall and with one that fits.
TEST_F(CustomScrollRectTest, AutoHiddenBarsFollowTheNeedAndTheViewportTakesTheirRoom) {
    auto& view = *content_->Node()->Parent();
    auto& viewportNode = MakeTopLeft(view, "Viewport", {0, 0});
    auto viewport = Platform::RectTransform::Of(viewportNode);
    // Anchored to both corners of the view, the viewport stretches with it, so giving room to the
    // bar shows up as a smaller width.
    viewport->SetAnchorMin({0, 0});
    viewport->SetAnchorMax({1, 1});
    Engine().SetParent(*content_->Node(), &viewportNode, false);
    scroll_->SetViewport(viewport);
    auto& barNode = MakeTopLeft(view, "Bar", {20, 400});
    Add<Platform::Image>(barNode);
    auto bar = Add<Platform::Scrollbar>(barNode);
    // With this direction the value 0 is the lower end, which is why setting it below moves the
    // content to 600.
    bar->SetDirection(Platform::SliderDirection::BottomToTop);
    scroll_->SetVerticalScrollbar(bar);
    scroll_->SetVerticalScrollbarVisibility(CustomScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    scroll_->SetVerticalScrollbarSpacing(5);
    RunFrames(2);
    EXPECT_TRUE(barNode.ActiveSelf());
    // The view is 400 wide, and 400 - 20 - 5 leaves 375.
    EXPECT_FLOAT_EQ(viewport->GetRect().width, 375) << "the bar's 20 and the spacing's 5";
    // The handle covers the visible share of the content: 400 of 1000.
    EXPECT_FLOAT_EQ(bar->Size(), 0.4f);

    bar->SetValue(0);
    EXPECT_FLOAT_EQ(Y(), 600) << "moving the bar moves the content";

    // At 300 the content fits into the view of 400, so the bar hides and the viewport gets its
    // full width back.
    content_->SetSizeDelta({400, 300});
    content_->SetAnchoredPosition({0, 0});
    RunFrames(2);
    EXPECT_FALSE(barNode.ActiveSelf());
    EXPECT_FLOAT_EQ(viewport->GetRect().width, 400);

    scroll_->SetVerticalScrollbarVisibility(CustomScrollRect::ScrollbarVisibility::Permanent);
    // The automatic mode had switched the bar off, so it is switched on by hand; the next frame
    // must then leave it on although nothing needs scrolling.
    Engine().SetActive(barNode, true);
    RunFrames(1);
    EXPECT_TRUE(barNode.ActiveSelf()) << "a permanent bar stays";
}

}  // namespace
}  // namespace UiTests
