// A horizontal reel of 6 views of 100 over a 500-wide viewport and 20 entries.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "client/ui/framework/UISlotMachine.h"
#include "platform/SceneNode.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessEngineFixture.h"

namespace UiTests {
namespace {

using Platform::RectTransform;

// Drives the reel without any graphics: six bare rects stand for the views, and each change of a
// view's entry is recorded as a (view, data) pair. Six views of 100 over a 500-wide viewport leave
// one spare, which can wait outside the edge until it wraps to the other end.
class UISlotMachineTest : public TestSupport::HeadlessEngineFixture {
protected:
    // Stops short of SetContent, so that a test can choose the axis first and receives the initial
    // events itself.
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        auto& root = Engine().CreateNode("Reel");
        viewport_ = std::make_shared<RectTransform>();
        Engine().AddComponent(root, viewport_);
        viewport_->SetSizeDelta({500, 100});
        reel_ = std::make_shared<Client::UISlotMachine>();
        Engine().AddComponent(root, reel_);
        reel_->SetViewport(viewport_);
        reel_->SetElementSize(100);
        reel_->SetVisibleElementsCount(5);
        for (int i = 0; i < 6; ++i) {
            auto& node = Engine().CreateNode("View" + std::to_string(i));
            Engine().SetParent(node, &root, false);
            auto rect = std::make_shared<RectTransform>();
            Engine().AddComponent(node, rect);
            // A cross coordinate other than 0 shows whether the reel touches the axis it does not
            // move along.
            rect->SetAnchoredPosition({0, 7});
            views_.push_back(rect);
        }
        reel_->OnElementSwitched.Subscribe(
            [this](int32_t view, int32_t data) { switched_.emplace_back(view, data); });
    }
    // Reads x in the order of the views, not in their order on screen; the two part ways once a
    // view has wrapped.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& v : views_)
            xs.push_back(v->AnchoredPosition().x);
        return xs;
    }
    std::shared_ptr<RectTransform> viewport_;
    std::shared_ptr<Client::UISlotMachine> reel_;
    std::vector<std::shared_ptr<RectTransform>> views_;
    std::vector<std::pair<int32_t, int32_t>> switched_;
};

TEST_F(UISlotMachineTest, SetContentLaysTheViewsEdgeToEdge) {
    reel_->SetContent(views_, 20);
    EXPECT_EQ(Xs(), (std::vector<float>{0, 100, 200, 300, 400, 500}));
    EXPECT_FLOAT_EQ(views_[3]->AnchoredPosition().y, 7) << "the other coordinate stays";
    // Laying out raises one event per view, which is why later tests clear the record before they
    // move the reel.
    EXPECT_EQ(switched_,
              (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    EXPECT_EQ(reel_->StartIndex(), 0);
    EXPECT_EQ(reel_->EndIndex(), 5);
    EXPECT_EQ(reel_->First(), views_[0].get());
    EXPECT_EQ(reel_->Last(), views_[5].get());
    // One full turn of the reel: 20 entries x 100.
    EXPECT_FLOAT_EQ(reel_->FullAmount(), 2000);
}

TEST_F(UISlotMachineTest, AVerticalReelStacksDownwards) {
    reel_->SetMovement(1);
    reel_->SetContent(views_, 20);
    // Down is negative y, so view 2 stands at -2 x 100, and x keeps its own value.
    EXPECT_FLOAT_EQ(views_[2]->AnchoredPosition().y, -200);
    EXPECT_FLOAT_EQ(views_[2]->AnchoredPosition().x, 0);
}

TEST_F(UISlotMachineTest, MovingLeftWrapsTheFirstViewPastTheLastAsItStandsMidPass) {
    reel_->SetContent(views_, 20);
    switched_.clear();
    // The move is made in passes of one unit, and the views are shifted in order within a pass.
    reel_->AddMovement(-250);
    // View 0 left at -101 in pass 101, while view 5 still stood at 400: it went to 500.
    ASSERT_GE(switched_.size(), 2u);
    EXPECT_EQ(switched_[0], (std::pair<int32_t, int32_t>{0, 6}));
    EXPECT_EQ(switched_[1], (std::pair<int32_t, int32_t>{1, 7}));
    EXPECT_EQ(switched_.size(), 2u);
    // View 0 made the remaining 250 - 101 = 149 passes from 500, which gives 351. View 5 moved by
    // the full 250 from 500, so the two stand 101 apart: view 5 had not yet taken its step when
    // view 0 was placed behind it.
    EXPECT_FLOAT_EQ(views_[0]->AnchoredPosition().x, 500 - 149);
    EXPECT_FLOAT_EQ(views_[5]->AnchoredPosition().x, 250);
    // Two views wrapped, so the entries on show run from 2 to 7. View 2 at -50 is still partly
    // visible and leads; view 1, which wrapped last, closes the row.
    EXPECT_EQ(reel_->StartIndex(), 2);
    EXPECT_EQ(reel_->EndIndex(), 7);
    EXPECT_EQ(reel_->First(), views_[2].get());
    EXPECT_EQ(reel_->Last(), views_[1].get());
}

TEST_F(UISlotMachineTest, SmallMovesAreExactAndZeroOrNanDoesNothing) {
    reel_->SetContent(views_, 20);
    // Less than one unit, so it has to be applied as it is instead of being rounded away or up to
    // a whole pass.
    reel_->AddMovement(0.3f);
    EXPECT_FLOAT_EQ(views_[0]->AnchoredPosition().x, 0.3f);
    EXPECT_FLOAT_EQ(views_[4]->AnchoredPosition().x, 400.3f);
    reel_->AddMovement(0.0f);
    // NaN would spread into every position it was added to and could not be moved out again.
    reel_->AddMovement(std::nanf(""));
    EXPECT_FLOAT_EQ(views_[0]->AnchoredPosition().x, 0.3f);
}

TEST_F(UISlotMachineTest, MovingRightWrapsTheLastViewBeforeTheFirstAndIndicesWrapBelowZero) {
    reel_->SetContent(views_, 20);
    switched_.clear();
    // At exactly 500 the view was still in place; one unit more sends it round.
    reel_->AddMovement(1);  // view 5 goes to 501, past the right edge
    ASSERT_EQ(switched_.size(), 1u);
    // The entry before 0 is 19, the last of the 20.
    EXPECT_EQ(switched_[0], (std::pair<int32_t, int32_t>{5, 19}));
    // View 0 has already moved to 1 in this pass, so the wrapped view lands at 1 - 100 = -99.
    EXPECT_FLOAT_EQ(views_[5]->AnchoredPosition().x, -99);
    EXPECT_EQ(reel_->StartIndex(), 19);
    EXPECT_EQ(reel_->EndIndex(), 4);
    EXPECT_EQ(reel_->First(), views_[5].get());
    EXPECT_EQ(reel_->Last(), views_[4].get());
}

TEST_F(UISlotMachineTest, CalculateAmountFollowsTheSpeedsDirection) {
    reel_->SetContent(views_, 20);
    struct Case {
        bool useAmount;
        float speed;
        int32_t current;
        int32_t target;
        float amount;
    };
    // A positive speed moves the views right and brings in lower entries. From 2 to 7 that way is
    // 15 entries round the end, 1500; with a negative speed it is 5 entries, 500. The same entry,
    // a speed of 0 or the amount mode being off all give 0.
    for (const auto& c : {Case{true, 1, 2, 7, 1500}, Case{true, -1, 2, 7, 500}, Case{true, 1, 7, 2, 500},
                          Case{true, -1, 7, 2, 1500}, Case{true, 1, 4, 4, 0}, Case{true, 0, 2, 7, 0},
                          Case{false, 1, 2, 7, 0}}) {
        reel_->SetUseAmount(c.useAmount, 0);
        reel_->SetSpeed(c.speed);
        EXPECT_FLOAT_EQ(reel_->CalculateAmount(c.current, c.target), c.amount)
            << c.useAmount << " " << c.speed << " " << c.current << "->" << c.target;
    }
}

TEST_F(UISlotMachineTest, EachFrameMovesBySpeedOrWhileAnAmountRemains) {
    reel_->SetContent(views_, 20);
    reel_->SetSpeed(50);
    RunFrames(1);
    EXPECT_FLOAT_EQ(views_[0]->AnchoredPosition().x, 0) << "idle until enabled";
    reel_->SetMovementEnabled(true);
    // Speed is in units per second: 50 x 0.1 = 5.
    RunFrames(1, 0.1);
    EXPECT_NEAR(views_[0]->AnchoredPosition().x, 5, 1e-4f);
    // Of the 7 units the first frame uses 5 and the second another 5, leaving -3; the third frame
    // moves nothing. With the 5 from before, that makes 15.
    reel_->SetUseAmount(true, 7);
    RunFrames(3, 0.1);
    EXPECT_NEAR(views_[0]->AnchoredPosition().x, 15, 1e-4f) << "the last frame may overshoot, then it stops";
    EXPECT_LE(reel_->MovementAmount(), 0);
}

TEST_F(UISlotMachineTest, DragsUseTheHorizontalDeltaAndEndDragFlingsAlongTheAxis) {
    reel_->SetMovement(1);
    reel_->SetContent(views_, 20);
    Platform::PointerEventData data;
    data.Delta = {3, 40};
    reel_->OnDrag(data);
    EXPECT_FLOAT_EQ(views_[1]->AnchoredPosition().y, -100) << "nothing while not enabled";
    // The mode switches movement on along with it, so the same drag now takes effect.
    reel_->SetSmoothDampMode(true);
    reel_->OnDrag(data);
    // The reel is vertical, yet the drag adds the pointer's x delta: -100 + 3 = -97.
    EXPECT_FLOAT_EQ(views_[1]->AnchoredPosition().y, -97);
    // The deltas are far apart, so the result tells which was used: the fling takes y, the reel's
    // own axis, and not the 500.
    data.Delta = {500, 40};
    reel_->OnEndDrag(data);
    EXPECT_FLOAT_EQ(reel_->CurrentVelocity(), 60);
    // One frame slows the fling but neither stops nor reverses it.
    RunFrames(1);
    EXPECT_LT(reel_->CurrentVelocity(), 60);
    EXPECT_GT(reel_->CurrentVelocity(), 0);
    // Leaving the mode also turns movement off and drops the rest of the fling.
    reel_->SetSmoothDampMode(false);
    EXPECT_FALSE(reel_->IsMovementEnabled());
    EXPECT_FLOAT_EQ(reel_->CurrentVelocity(), 0);
}

TEST_F(UISlotMachineTest, AnUnknownAxisFails) {
    // The setter accepts any number; the calls that need the axis are the ones that throw.
    reel_->SetMovement(2);
    EXPECT_THROW(reel_->SetContent(views_, 20), Ember::ArgumentOutOfRangeException);
    EXPECT_THROW(reel_->AddMovement(1), Ember::ArgumentOutOfRangeException);
    // Drags are ignored while movement is off, so it is switched on before the drag's end is
    // tried.
    reel_->SetMovementEnabled(true);
    Platform::PointerEventData data;
    EXPECT_THROW(reel_->OnEndDrag(data), Ember::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace UiTests
