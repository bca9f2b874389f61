// The fixed-size recycling list: its callbacks on filling, the window and its recycling, the
// jumps and their bounds, tweened scrolls to a row, the drag lock and the snap after a fling.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScrollListFixture.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "platform/SceneNode.h"
#include "platform/tween/Ease.h"

namespace UiTests {
namespace {

using Client::EaseType;
using Client::InfinityScrollRect;
using Kind = Platform::InputEvent::Kind;
using Platform::Vector2;

class InfinityScrollRectTest : public ScrollListFixture {
protected:
    // A vertical list (or a horizontal one) in a view of the size, with cells of 100.
    void Make(Vector2 viewSize, bool vertical = true) {
        auto& view = MakeView(viewSize);
        list_ = Add<InfinityScrollRect>(view);
        list_->SetHorizontal(!vertical);
        list_->SetVertical(vertical);
        content_ = Platform::RectTransform::Of(MakeTopLeft(view, "Content", viewSize));
        list_->SetContent(content_);
    }
    // Each call makes a fresh set of views and keeps them in rows_. The callbacks write to the
    // fixture's log, "e6:2" for view 6 bound to row 2 and "d6" for view 6 freed.
    void Fill(int views, int rows, int start = 0) {
        rows_ = MakeRows(*content_->Node(), views, {100, 100});
        list_->SetContent(
            rows_, rows, start, [this](int view, int row) { Log("e" + std::to_string(view) + ":" + std::to_string(row)); },
            [this](int view) { Log("d" + std::to_string(view)); });
    }
    void Log(std::string line) { log_.push_back(std::move(line)); }
    float Y() const { return content_->AnchoredPosition().y; }
    float X() const { return content_->AnchoredPosition().x; }

    std::shared_ptr<InfinityScrollRect> list_;
    std::shared_ptr<Platform::RectTransform> content_;
    std::vector<std::shared_ptr<Platform::RectTransform>> rows_;
    std::vector<std::string> log_;
};

TEST_F(InfinityScrollRectTest, FillingFreesEveryViewFirstThenBindsTheWindow) {
    Make({400, 420});
    // In a view of 420, row 4 (400 to 500) is the last to show and row 5 the one past it, so the
    // window holds six rows for five views; binding stops when the views run out instead of
    // failing.
    Fill(5, 1000);
    EXPECT_EQ(log_, (std::vector<std::string>{"d0", "d1", "d2", "d3", "d4", "e0:0", "e1:1", "e2:2", "e3:3", "e4:4"}))
        << "row 5 is in the window but no view is left for it";
    EXPECT_EQ(list_->StartIndex(), 0);
    EXPECT_EQ(list_->EndIndex(), 5);
    EXPECT_EQ(content_->SizeDelta(), Vector2(100, 100000));
    EXPECT_EQ(rows_[3]->AnchoredPosition(), Vector2(0, -300));
}

TEST_F(InfinityScrollRectTest, ScrollingOneStepHandsTheOldestFreeViewToTheRowThatEnters) {
    Make({400, 420});
    Fill(8, 1000);  // six rows in the window, views 6 and 7 left free
    log_.clear();
    // One cell on, the window is rows 1 to 6. View 0 joins the queue behind 6 and 7, so row 6 gets
    // view 6; on the way back view 6 queues behind 7 and 0, and row 0 gets view 7.
    content_->SetAnchoredPosition({0, 100});
    RunFrames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"d0", "e6:6"})) << "first in, first out";
    log_.clear();
    RunFrames(1);
    EXPECT_TRUE(log_.empty()) << "views that stay get no callback";
    content_->SetAnchoredPosition({0, 0});
    RunFrames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"d6", "e7:0"}));
}

TEST_F(InfinityScrollRectTest, NoRowsBindNothing) {
    Make({400, 420});
    Fill(5, 0);
    EXPECT_EQ(log_, (std::vector<std::string>{"d0", "d1", "d2", "d3", "d4"}));
    EXPECT_EQ(list_->EndIndex(), -1);
}

TEST_F(InfinityScrollRectTest, ContentThatFitsLocksTheDrag) {
    // Three rows are 300 tall in a view of 500, so there is nothing to scroll, and the begin
    // action is not raised either.
    Make({400, 500});
    Fill(5, 3);
    int begun = 0;
    list_->OnBeginDragAction.Subscribe([&begun] { ++begun; });
    EXPECT_FALSE(list_->CanDrag());
    Drag(Centre, {0, 150}, true);
    EXPECT_EQ(begun, 0);
    EXPECT_EQ(Y(), 0);
    EXPECT_FALSE(list_->IsDragging());
}

TEST_F(InfinityScrollRectTest, JumpsClampTheRowAndRowZeroIsTheVeryStart) {
    Make({400, 420});
    list_->SetPadding({0, 0, 30, 0});
    Fill(6, 1000);
    struct Case {
        int index;
        int sameAs;
    };
    for (const auto& c : {Case{-4, 0}, Case{1010, 999}, Case{0, 0}, Case{7, 7}}) {
        SCOPED_TRACE(c.index);
        list_->SetIndex(c.sameAs);
        const Vector2 expected = content_->AnchoredPosition();
        // Going to row 500 in between makes sure the second jump really has to move the content;
        // otherwise a jump that did nothing would pass.
        list_->SetIndex(500);
        list_->SetIndex(c.index);
        EXPECT_EQ(content_->AnchoredPosition(), expected);
    }
    list_->SetIndex(0);
    EXPECT_EQ(Y(), 0) << "the top padding comes with row 0";
    list_->SetIndex(7);
    // 30 + 7 x 100. Row 999 would start at 99930, but the content can go no further than 100030 -
    // 420 = 99610.
    EXPECT_EQ(Y(), 730);
    list_->SetIndex(999);
    EXPECT_EQ(Y(), 100030 - 420) << "bounded by the content's end";
}

TEST_F(InfinityScrollRectTest, ScrollsToARowTakeTheirTimeAndEase) {
    Make({400, 420});
    Fill(6, 1000);
    // Row 2 is inside the view: the scroll keeps the position.
    list_->ReachForTime(2, 0.5f);
    RunFrames(30);
    EXPECT_EQ(Y(), 0);

    // Row 10 comes up to the view's bottom: 1100 - 420 = 680, 1.36 s at 500.
    struct Case {
        EaseType given;
        Platform::Ease used;
    };
    // The list's own ease serves a call given Unset; an ease passed in takes its place.
    list_->SetReachEaseType(Client::FromEase(Platform::Ease::InQuad));
    for (const auto& c : {Case{EaseType::Unset, Platform::Ease::InQuad},
                          Case{Client::FromEase(Platform::Ease::OutCubic), Platform::Ease::OutCubic}}) {
        list_->SetIndex(0);
        list_->ReachWithSpeed(10, 500, c.given);
        // 34 frames are 0.68 s, half of 1.36 s. There InQuad is at 0.25, which is 170, and
        // OutCubic at 0.875, which is 595, so the two cannot be mistaken for each other.
        RunFrames(34);
        EXPECT_NEAR(Y(), 680 * Platform::Evaluate(c.used, 0.5f), 0.05f);
        RunFrames(40);
        EXPECT_FLOAT_EQ(Y(), 680);
    }
    EXPECT_EQ(list_->StartIndex(), 6);
    EXPECT_EQ(list_->EndIndex(), 11);

    list_->SetIndex(0);
    // At 10000 the 49680 to row 500 would take almost 5 s, so the limit of 0.2 s decides; five
    // frames are half of that.
    list_->ReachWithThreshold(500, 10000, 0.2f, EaseType::Linear);
    RunFrames(5);
    EXPECT_NEAR(Y(), (50100 - 420) * 0.5f, 0.5f) << "at most the longest time";
    list_->SetIndex(3);
    EXPECT_EQ(Y(), 300) << "a jump kills the scroll";
    // Long enough to finish the 0.2 s scroll if it were still alive.
    RunFrames(10);
    EXPECT_EQ(Y(), 300);
}

TEST_F(InfinityScrollRectTest, AFastFlingSnapsToTheLeadingRowAtTheSnapSpeed) {
    Make({400, 420});
    list_->SetScrewUp(true);
    list_->SetElasticity(0.1f);
    Fill(6, 1000);
    Pointer(Kind::PointerDown, Centre);
    for (int i = 1; i <= 7; ++i) {
        Pointer(Kind::PointerMove, Centre + Vector2{0, 60.0f * static_cast<float>(i)});
    }
    Pointer(Kind::PointerUp, Centre + Vector2{0, 420});
    ASSERT_TRUE(list_->IsMoving()) << list_->Velocity().y;
    int frames = 0;
    while (list_->IsMoving() && frames < 1000) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_FALSE(list_->IsMoving());
    // The glide has slowed to 75; the row cut by the view's bottom edge comes up to it.
    const float snapped = Y();
    RunFrames(1);
    EXPECT_NEAR(Y() - snapped, 75 * 0.02f, 1e-3f) << "at the snap speed";
    // 200 frames allow for 300 at that speed, and less than one cell is left to go. Each row's
    // bottom is at a multiple of 100, so the content's offset plus the view's height has to be one
    // too.
    RunFrames(200);
    EXPECT_NEAR(std::fmod(Y() + 420, 100.0f), 0, 1e-3f) << Y();
    EXPECT_GT(Y(), snapped);
    EXPECT_LT(Y() - snapped, 100);
}

TEST_F(InfinityScrollRectTest, ASlowFlingDoesNotSnap) {
    Make({400, 420});
    list_->SetScrewUp(true);
    Fill(6, 1000);
    // A drag of 4 leaves the list at rest on release, and without a glide there is no slowing down
    // for the snap to follow.
    Drag(Centre, {0, 4}, true);
    EXPECT_FALSE(list_->IsMoving());
}

TEST_F(InfinityScrollRectTest, ANarrowHorizontalContentEndsFlushRight) {
    Make({400, 100}, false);
    Fill(3, 2);
    // Position 0 does not stay 0: content narrower than the view is pushed to the right edge, 400
    // - 200 = 200.
    list_->SetPosition({0, 0});
    EXPECT_EQ(X(), 200) << "200 wide in a 400 view";
    Fill(3, 10);
    // A time of 0 lands within the first frame. Cell 6 spans 600 to 700, so the content moves left
    // by 300.
    list_->ReachForTime(6, 0);
    RunFrames(1);
    EXPECT_EQ(X(), -(700 - 400)) << "the row's right edge at the view's";
}

}  // namespace
}  // namespace UiTests
