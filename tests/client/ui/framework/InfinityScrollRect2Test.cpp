// The varying-size list through its providers: the content size, the walked window, the view
// stack, sizing views to rows, its errors and warning, move targets and the snap.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ScrollListFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "platform/SceneNode.h"

namespace UiTests {
namespace {

using Client::InfinityScrollRect2;
using Kind = Platform::InputEvent::Kind;
using Platform::Vector2;

// Rows of the grid's size, or of 100 + 10 x (row mod 3) with varying set; counts the asks.
class CountingSizes : public Client::IInfinityScroll2SizeProvider {
public:
    CountingSizes(Vector2 size, Vector2 spacing, Platform::RectOffset padding) : size_(size), spacing_(spacing), padding_(padding) {}
    // With Varying set, the height repeats over three rows: rows 0, 1, 2 and 3 are 100, 110, 120
    // and 100 tall, while the width stays as given. The count is raised before the mode is looked
    // at, so it covers both; the map is mutable because the interface makes this method const.
    Vector2 GetElementSize(int32_t row) const override {
        ++asked_[row];
        if (!Varying) return size_;
        return {size_.x, size_.y + 10.0f * static_cast<float>(row % 3)};
    }
    Vector2 Spacing() const override { return spacing_; }
    Platform::RectOffset Padding() const override { return padding_; }
    int Asked(int row) const { return asked_.count(row) ? asked_.at(row) : 0; }
    bool Varying = false;

private:
    Vector2 size_;
    Vector2 spacing_;
    Platform::RectOffset padding_;
    mutable std::map<int, int> asked_;
};

class Rows : public Client::IInfinityScroll2ContentProvider {
public:
    int32_t ContentLength() const override { return Length; }
    std::vector<std::shared_ptr<Platform::RectTransform>> RectTransforms() const override { return Views; }
    // An entry names the view first and the row second: "e5:0" means view 5 now shows row 0, and
    // "d5" that view 5 was freed.
    void ElementEnabled(int32_t index, int32_t row) override { Log.push_back("e" + std::to_string(index) + ":" + std::to_string(row)); }
    void ElementDisabled(int32_t index) override { Log.push_back("d" + std::to_string(index)); }

    int32_t Length = 0;
    std::vector<std::shared_ptr<Platform::RectTransform>> Views;
    std::vector<std::string> Log;
};

// The list of the examples: rows of 100 with spacing 10, padding top 20 and bottom 30, in a
// 300 x 300 view.
class InfinityScrollRect2Test : public ScrollListFixture {
protected:
    void Make(bool vertical = true, bool horizontal = false) {
        auto& view = MakeView({300, 300});
        list_ = Add<InfinityScrollRect2>(view);
        list_->SetVertical(vertical);
        list_->SetHorizontal(horizontal);
        content_ = Platform::RectTransform::Of(MakeTopLeft(view, "Content", {300, 300}));
        list_->SetContent(content_);
    }
    // The views start at 50 x 50, unlike the rows' 100 x 100, so a view the list has resized can
    // be told from one it left alone. Make must have run, as the views go under its content.
    void Fill(int views, int rows) {
        rows_.Length = rows;
        rows_.Views = MakeRows(*content_->Node(), views, {50, 50});
        list_->SetContent(&rows_, &sizes_);
    }
    float Y() const { return content_->AnchoredPosition().y; }
    float X() const { return content_->AnchoredPosition().x; }

    std::shared_ptr<InfinityScrollRect2> list_;
    std::shared_ptr<Platform::RectTransform> content_;
    CountingSizes sizes_{{100, 100}, {10, 10}, {5, 7, 20, 30}};
    Rows rows_;
    Client::InfinityScroll2TweeningProvider tweens_{Client::EaseType::Linear};
};

TEST_F(InfinityScrollRect2Test, TheContentSizeSumsTheRowsAndTheUnusedAxisIsFixedOrFromRowZero) {
    Make();
    Fill(6, 10);
    // Ten rows of 100 with nine gaps of 10 make 1090, and the paddings of 20 and 30 bring it to
    // 1140. The width of 1080 is the fixed size; setting that to 0 takes row 0's width plus the
    // side paddings, 112.
    EXPECT_EQ(content_->SizeDelta(), Vector2(1080, 1140));
    list_->SetFixedSizeOfUnusedAxis(0);
    list_->RefreshContent();
    EXPECT_EQ(content_->SizeDelta(), Vector2(5 + 7 + 100, 1140));
}

TEST_F(InfinityScrollRect2Test, TheWindowRunsFromTheFirstVisibleRowToOneRowPastTheRun) {
    Make();
    Fill(6, 10);
    EXPECT_EQ(list_->StartIndex(), 0);
    // Row i starts at 20 + 110i, so the view's bottom at 300 cuts row 2 (240 to 340), and row 3 is
    // the extra one.
    EXPECT_EQ(list_->EndIndex(), 3);
    // All six views are freed in order before the first is bound, and the last one freed comes off
    // the stack first: view 5 takes row 0, view 4 row 1.
    EXPECT_EQ(rows_.Log, (std::vector<std::string>{"d0", "d1", "d2", "d3", "d4", "d5", "e5:0", "e4:1", "e3:2", "e2:3"}));
    // 840 is 1140 - 300, the content's end. Row 6 ends at 780, above the view, so row 7 (790 to
    // 890) is the first visible.
    list_->SetPosition({0, 840});
    EXPECT_EQ(list_->StartIndex(), 7) << "the bottom end";
    EXPECT_EQ(list_->EndIndex(), 9) << "the last row ends the window";
}

TEST_F(InfinityScrollRect2Test, ARowBackInTheWindowGetsTheViewFreedLast) {
    Make();
    Fill(6, 10);
    rows_.Log.clear();
    // The view now spans 330 to 630: row 2 still shows its last 10, row 5 (570 to 670) is cut, and
    // row 6 is the one past it. Rows 0 and 1 have left.
    content_->SetAnchoredPosition({0, 330});
    RunFrames(1);
    EXPECT_EQ(list_->StartIndex(), 2);
    EXPECT_EQ(list_->EndIndex(), 6);
    rows_.Log.clear();
    content_->SetAnchoredPosition({0, 0});
    RunFrames(1);
    ASSERT_FALSE(rows_.Log.empty());
    // Searching backwards finds the last release, and the forward search below the first binding.
    // Dropping the 'd' leaves the view's number, so "d3" would demand "e3:0".
    const auto lastFreed = std::find_if(rows_.Log.rbegin(), rows_.Log.rend(), [](const std::string& line) { return line[0] == 'd'; });
    ASSERT_NE(lastFreed, rows_.Log.rend());
    const auto firstBound = std::find_if(rows_.Log.begin(), rows_.Log.end(), [](const std::string& line) { return line[0] == 'e'; });
    ASSERT_NE(firstBound, rows_.Log.end());
    EXPECT_EQ(*firstBound, "e" + lastFreed->substr(1) + ":0") << ::testing::PrintToString(rows_.Log);
}

TEST_F(InfinityScrollRect2Test, SizeControlSizesEachViewToItsRow) {
    Make();
    sizes_.Varying = true;
    Fill(6, 10);
    for (const bool control : {true, false}) {
        SCOPED_TRACE(control);
        // Each pass starts from 50 x 50 again; otherwise the sizes set with control on would still
        // be there when it is off.
        for (const auto& view : rows_.Views) view->SetSizeDelta({50, 50});
        list_->SetSizeControl(control);
        list_->RefreshContent();
        EXPECT_EQ(rows_.Views[5]->SizeDelta(), control ? Vector2(100, 100) : Vector2(50, 50)) << "row 0";
        EXPECT_EQ(rows_.Views[4]->SizeDelta(), control ? Vector2(100, 110) : Vector2(50, 50)) << "row 1";
        // Holds in both passes, as the places follow the provider's sizes and not the views' own:
        // 20 + 100 + 10 = 130.
        EXPECT_EQ(rows_.Views[4]->AnchoredPosition(), Vector2(5, -(20 + 110))) << "below row 0 and its spacing";
    }
}

TEST_F(InfinityScrollRect2Test, MisuseFailsWithItsMessage) {
    struct Case {
        const char* name;
        bool vertical;
        bool horizontal;
        const char* message;
    };
    for (const auto& c : {Case{"both", true, true, InfinityScrollRect2::DoesntSupportTwoDimensional},
                          Case{"none", false, false, InfinityScrollRect2::NoDirectionSelected}}) {
        SCOPED_TRACE(c.name);
        Make(c.vertical, c.horizontal);
        rows_.Length = 3;
        try {
            list_->SetContent(&rows_, &sizes_);
            ADD_FAILURE() << "no error";
        } catch (const Ember::Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    Make();
    Fill(6, 10);
    EXPECT_THROW(list_->SetIndexWithTime(5), Ember::InvalidOperationException);
    // EXPECT_THROW checks the type but gives no access to the exception, so the call is made again
    // to read its message.
    try {
        list_->SetIndexWithTime(5);
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Tween provider is not set. Consider using SetTweenProvider before trying to control content position");
    }
    list_->SetIndex(5);
    EXPECT_EQ(Y(), 20 + 5 * 110) << "a jump needs no tween provider";
}

TEST_F(InfinityScrollRect2Test, AnEmptyListAsksRowZeroOnceAndWarns) {
    Make();
    Fill(3, 0);
    // Row 0 is measured even with a length of 0, so a size provider has to answer for it.
    EXPECT_EQ(sizes_.Asked(0), 1);
    EXPECT_EQ(content_->SizeDelta().y, 20 + 30 - 10);
    EXPECT_EQ(list_->StartIndex(), -1);
    const auto console = Console();
    EXPECT_EQ(std::count(console.begin(), console.end(), "No elements visible"), 1);
    EXPECT_EQ(rows_.Log, (std::vector<std::string>{"d0", "d1", "d2"}));
}

TEST_F(InfinityScrollRect2Test, MoveTargetsBringARowInWithThePaddingOrTheSpacing) {
    struct Case {
        const char* name;
        bool vertical;
        int row;
        Vector2 from;
        float expected;
    };
    // Row 1 spans 130 to 230: a view at 0 already shows all of it, so the target is the current
    // position; from 600 it lies above, and its top at 130 is the target.
    const Case cases[] = {
        // Row 5's top at 570: its bottom plus the bottom padding comes to the view's bottom.
        {"below, vertical", true, 5, {0, 0}, 100 + 570 - 300 - 10 + 30},
        {"inside, vertical", true, 1, {0, 0}, 0},
        {"above, vertical", true, 1, {0, 600}, 130},
        // Row 5's left at 5 + 550: its right edge plus the spacing comes to the view's right.
        {"beyond, horizontal", false, 5, {0, 0}, -555 + 300 - 100 + 10},
        {"inside, horizontal", false, 1, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.vertical, !c.vertical);
        Fill(6, 10);
        list_->SetTweenProvider(&tweens_);
        list_->SetPosition(c.from);
        list_->SetIndexWithTime(c.row, 0.2f);
        EXPECT_TRUE(list_->IsAnimating());
        // A frame lasts 0.02 s, so the 0.2 s move takes ten frames and two are left over.
        RunFrames(12);
        EXPECT_FALSE(list_->IsAnimating());
        EXPECT_FLOAT_EQ(c.vertical ? Y() : X(), c.expected);
    }
}

// A fling with the snap on, up (toward the end) or down (back toward the start) from row 50;
// the window's end or start row when the glide has slowed to the snap speed, and where the
// content ends.
struct Fling {
    const char* name;
    float step;
    float (*target)(int row);
    bool forward;
};

// Traced for one row each: end row 55 starts at 6070 and gives 100 + 5770 - 10 + 30 = 5890; start
// row 48 gives 20 + 5280 = 5300.
const Fling Flings[] = {
    // The end row's bottom, its spacing taken off and the bottom padding added, at the view's bottom.
    {"forward", 40, [](int row) { return 100 + (20 + 110.0f * static_cast<float>(row) - 300) - 10 + 30; }, true},
    // The start row's top at the view's top.
    {"backward", -40, [](int row) { return 20 + 110.0f * static_cast<float>(row); }, false},
};

TEST_F(InfinityScrollRect2Test, AFastFlingSnapsToARowOfTheWindowAtTheSnapSpeed) {
    for (const auto& fling : Flings) {
        SCOPED_TRACE(fling.name);
        Make();
        list_->SetUseScrewUp(true);
        Fill(8, 100);
        list_->SetTweenProvider(&tweens_);
        // Row 50 puts the content at 5520, about midway between 0 and its end at 10740, which
        // leaves room for a glide either way.
        list_->SetIndex(50);
        RunFrames(1);
        Pointer(Kind::PointerDown, Centre);
        for (int i = 1; i <= 7; ++i) {
            Pointer(Kind::PointerMove, Centre + Vector2{0, fling.step * static_cast<float>(i)});
        }
        Pointer(Kind::PointerUp, Centre + Vector2{0, fling.step * 7});
        ASSERT_TRUE(list_->IsMoving());
        int row = -1;
        int frames = 0;
        while (list_->IsMoving() && frames < 1000) {
            // Read before the frame runs: the loop ends with the frame that starts the snap, so
            // row keeps the window's edge from just before it. The cap of 1000 frames ends the
            // loop if the list does not stop.
            row = fling.forward ? list_->EndIndex() : list_->StartIndex();
            RunFrames(1);
            ++frames;
        }
        ASSERT_TRUE(list_->IsAnimating());
        const float snapped = Y();
        RunFrames(1);
        // The linear ease covers equal distances in equal times, so one frame is enough to measure
        // the speed: 75 x 0.02 = 1.5. The sign depends on the fling, hence the absolute value.
        EXPECT_NEAR(std::fabs(Y() - snapped), 75 * 0.02f, 1e-3f) << "at the snap speed";
        RunFrames(300);
        EXPECT_FLOAT_EQ(Y(), fling.target(row));
    }
}

}  // namespace
}  // namespace UiTests
