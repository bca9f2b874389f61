// The two list scrollers and the jump buttons over a provider list of 1,000 rows of 100 in a
// 300-high view.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScrollListFixture.h"
#include "client/ui/framework/AbstractInfinityRect2ScrollerButtons.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/InfinityScrollRectScroller.h"
#include "client/ui/framework/UIButton.h"
#include "platform/SceneNode.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"

namespace UiTests {
namespace {

using Platform::Vector2;

class Rows : public Client::IInfinityScroll2ContentProvider {
public:
    int32_t ContentLength() const override { return 1000; }
    std::vector<std::shared_ptr<Platform::RectTransform>> RectTransforms() const override { return Views; }
    void ElementEnabled(int32_t, int32_t) override {}
    void ElementDisabled(int32_t) override {}
    std::vector<std::shared_ptr<Platform::RectTransform>> Views;
};

// The player's item and its row, set by the test.
class TestButtons : public Client::AbstractInfinityRect2ScrollerButtons {
public:
    // Fills the inherited references by hand; this has to happen before the component is added to
    // a node.
    void Wire(const std::shared_ptr<Client::InfinityScrollRect2>& list,
              const std::shared_ptr<Client::InfinityScroll2GridSizeProviderScene>& grid,
              const std::shared_ptr<Client::UIButton>& up, const std::shared_ptr<Client::UIButton>& down) {
        infinityScrollRect2_ = list;
        infinityScroll2Grid_ = grid;
        buttonScrollUp_ = up;
        buttonScrollDown_ = down;
    }
    int32_t Current = 0;
    int32_t Target = 40;

protected:
    bool IsValid() override { return true; }
    int32_t GetCurrentTarget() override { return Current; }
    // The argument is ignored, so the test alone decides the target.
    int32_t GetTarget(int32_t) override { return Target; }
};

class ScrollerButtonsTest : public ScrollListFixture {
protected:
    void SetUp() override {
        ScrollListFixture::SetUp();
        auto& view = MakeView({300, 300});
        list_ = Add<Client::InfinityScrollRect2>(view);
        list_->SetHorizontal(false);
        content_ = Platform::RectTransform::Of(MakeTopLeft(view, "Content", {300, 300}));
        list_->SetContent(content_);
        grid_ = Add<Client::InfinityScroll2GridSizeProviderScene>(view);
        grid_->SetElementSize({300, 100});
        tweens_ = Add<Client::InfinityScroll2TweeningProviderScene>(view);
        rows_.Views = MakeRows(*content_->Node(), 5, {300, 100});
        // The list gets bare pointers here and for the tweens, so the rows, grid and tween
        // provider are fixture members that outlive the test body.
        list_->SetContent(&rows_, grid_.get());
        list_->SetTweenProvider(tweens_.get());

        auto& panel = MakeTopLeft(Canvas(), "Jump", {100, 100});
        up_ = Add<Client::UIButton>(MakeButtonNode(panel, "Up"));
        down_ = Add<Client::UIButton>(MakeButtonNode(panel, "Down"));
        scroller_ = Add<Client::InfinityScrollRect2Scroller>(panel);
        scroller_->SetList(list_);
        buttons_ = std::make_shared<TestButtons>();
        // Wired before it is attached, so the component never runs with empty references.
        buttons_->Wire(list_, grid_, up_, down_);
        AddComponent(panel, buttons_);
    }
    Platform::SceneNode& MakeButtonNode(Platform::SceneNode& parent, std::string name) {
        auto& node = MakeTopLeft(parent, std::move(name), {50, 50});
        Add<Platform::Image>(node);
        return node;
    }
    bool Shown(const std::shared_ptr<Client::UIButton>& button) const { return button->Node()->ActiveSelf(); }
    // Grows as the list scrolls down: y = 100 means one row has left at the top.
    float Y() const { return content_->AnchoredPosition().y; }

    std::shared_ptr<Client::InfinityScrollRect2> list_;
    std::shared_ptr<Platform::RectTransform> content_;
    std::shared_ptr<Client::InfinityScroll2GridSizeProviderScene> grid_;
    std::shared_ptr<Client::InfinityScroll2TweeningProviderScene> tweens_;
    Rows rows_;
    std::shared_ptr<Client::UIButton> up_;
    std::shared_ptr<Client::UIButton> down_;
    std::shared_ptr<Client::InfinityScrollRect2Scroller> scroller_;
    std::shared_ptr<TestButtons> buttons_;
};

TEST_F(ScrollerButtonsTest, TheDownButtonScrollsToTheRowBeforeTheTargetAtTheSpeedForAtMostTheTime) {
    struct Case {
        int target;
        float rowTop;    // the content y that puts the row before it at the view's bottom
        float perFrame;  // 7500 units a second, or the distance over 2 s
    };
    // The row before target 40 has index 39 and ends at 40 * 100 = 4000; less the view's 300 that
    // is 3700. At 7500 units a second a 0.02 s frame covers 150. For target 400 the distance of
    // 39700 would take 5.3 s, so the 2 s limit applies: 100 frames of 397.
    for (const auto& c : {Case{40, 3700, 150}, Case{400, 39700, 39700 / 100.0f}}) {
        SCOPED_TRACE(c.target);
        // Back to the top, because the case before left the list at its own target.
        list_->SetIndex(0);
        buttons_->Target = c.target;
        buttons_->UpdateButtons();
        EXPECT_TRUE(Shown(down_));
        EXPECT_FALSE(Shown(up_));
        EXPECT_EQ(buttons_->WidgetTarget(), c.target - 1);
        down_->PerformNormalClick();
        RunFrames(1);
        EXPECT_NEAR(Y(), c.perFrame, 1e-2f);
        // With the frame above this makes 111 frames, or 2.22 s, enough for the longest scroll of
        // 2 s to end.
        RunFrames(110);
        EXPECT_FLOAT_EQ(Y(), c.rowTop);
    }
    // The window now starts at row 60, so row 40 lies above it and the other button must take
    // over.
    list_->SetIndex(60);
    buttons_->Target = 40;
    buttons_->UpdateButtons();
    EXPECT_TRUE(Shown(up_)) << "the target is above the window";
    EXPECT_FALSE(Shown(down_));
}

TEST_F(ScrollerButtonsTest, ANegativeCurrentOrTargetHidesBoth) {
    for (const auto& [current, target] : {std::pair{-1, 40}, std::pair{5, -1}}) {
        // Both are shown first; otherwise a button that was already hidden would pass without
        // UpdateButtons doing anything.
        up_->SetVisibility(true);
        down_->SetVisibility(true);
        buttons_->Current = current;
        buttons_->Target = target;
        buttons_->UpdateButtons();
        EXPECT_FALSE(Shown(up_));
        EXPECT_FALSE(Shown(down_));
    }
}

TEST_F(ScrollerButtonsTest, TheButtonsFollowTheListOnlyEveryFifteenthFrame) {
    down_->SetVisibility(false);
    int64_t shownAt = -1;
    // Twenty frames in a row are sure to contain a multiple of 15, wherever the frame counter
    // stands at the start.
    for (int i = 0; i < 20 && shownAt < 0; ++i) {
        RunFrames(1);
        if (Shown(down_)) {
            shownAt = Platform::Time::FrameCount();
        }
    }
    // Checked first, since -1 means the button never came back and the remainder would tell
    // nothing.
    ASSERT_GE(shownAt, 0);
    EXPECT_EQ(shownAt % 15, 0);
}

TEST_F(ScrollerButtonsTest, AScrollWhileTheProviderListAnimatesIsDropped) {
    scroller_->ScrollTo(39);
    RunFrames(1);
    // The second call arrives one frame into the first scroll. Had it been taken, y would end at
    // 81 * 100 - 300 = 7800.
    scroller_->ScrollTo(80);
    RunFrames(120);
    EXPECT_FLOAT_EQ(Y(), 3700);
}

TEST_F(ScrollerButtonsTest, TheFixedSizeListScrollerReplacesARunningScroll) {
    auto& view = MakeView({300, 300});
    auto list = Add<Client::InfinityScrollRect>(view);
    list->SetHorizontal(false);
    auto content = Platform::RectTransform::Of(MakeTopLeft(view, "Content", {300, 300}));
    list->SetContent(content);
    list->SetContent(MakeRows(*content->Node(), 5, {300, 100}), 1000, 0, nullptr, nullptr);
    auto scroller = Add<Client::InfinityScrollRectScroller>(view);
    scroller->SetList(list);
    scroller->ScrollTo(39);
    RunFrames(1);
    // One frame at the same speed of 7500 units a second; the first scroll is still far from its
    // end at 3700.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 150);
    scroller->ScrollTo(80);
    RunFrames(120);
    // The bottom of row 80 at the view's bottom, 7800: unlike the provider list, this one gives up
    // the running scroll and follows the newer call.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 8000 + 100 - 300);
}

}  // namespace
}  // namespace UiTests
