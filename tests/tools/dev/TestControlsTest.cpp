// The scroll-list test scenes and the rotation readout of the test controls.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "ScrollListFixture.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "tools/dev/TestControls.h"

namespace DevTools::Tests {
namespace {

// Two clearly different colours, so that a row painted with the wrong one cannot pass for the
// other.
const Platform::Color Even{1, 0, 0, 1};
const Platform::Color Odd{0, 0, 1, 1};

// Builds in code what a scene layout would bring: a scrolling list, its row views, and the test
// scene that fills them. The list and views of the fixed scene are kept so that tests can look at
// what is shown after a frame.
class TestControlsTest : public UiTests::ScrollListFixture {
protected:
    // A vertical list 800 high over eight row views, each with a caption and a background.
    template <class TView>
    std::shared_ptr<Client::InfinityScrollRect2> List(std::vector<std::weak_ptr<TView>>& views) {
        // The view is 800 high and the rows 100, so eight fixed rows fill it exactly.
        auto& view = MakeView({600, 800});
        auto list = Add<Client::InfinityScrollRect2>(view);
        list->SetVertical(true);
        list->SetHorizontal(false);
        auto content = Platform::RectTransform::Of(MakeTopLeft(view, "Content", {600, 800}));
        list->SetContent(content);
        for (auto& rect : MakeRows(*content->Node(), 8, {600, 100})) {
            auto row = Add<TView>(*rect->Node());
            auto& caption = MakeTopLeft(*rect->Node(), "Caption", {600, 100});
            row->caption_ = Add<Platform::Label>(caption);
            row->background_ = Add<Platform::Image>(*rect->Node());
            row->colorEven_ = Even;
            row->colorOdd_ = Odd;
            // The dynamic row has one more field, the rectangle it resizes to its data; the fixed
            // row type has no such member, so the line must not be compiled for it.
            if constexpr (std::is_same_v<TView, TestControlInfinityElementDynamic>) row->root_ = rect;
            views.push_back(row);
        }
        return list;
    }

    // Makes the list, the size provider and the scene with the given number of values, then runs
    // one frame so that the first rows are bound. The scene gets its parts before it is attached,
    // because it uses them as soon as it starts.
    std::shared_ptr<TestControlInfinity> FixedScene(int32_t count) {
        std::vector<std::weak_ptr<TestControlInfinityElement>> views;
        auto list = List(views);
        auto& node = Engine().CreateNode("Scene");
        auto grid = Add<Client::InfinityScroll2GridSizeProviderScene>(node);
        grid->SetElementSize({600, 100});
        auto scene = std::make_shared<TestControlInfinity>();
        scene->infinityScrollRect2_ = list;
        scene->infinityElements_ = views;
        scene->infinityScroll2Grid_ = grid;
        scene->elementsCount_ = count;
        AddComponent(node, scene);
        list_ = list;
        views_ = views;
        RunFrames(1);
        return scene;
    }

    // Caption texts of the visible rows, by data order.
    std::map<std::string, Platform::Color> Shown() const {
        // Keyed by caption, so a test looks up a row by the value it shows, whichever view carries
        // it. Inactive views carry no visible row and are passed over.
        std::map<std::string, Platform::Color> shown;
        for (const auto& weak : views_) {
            auto row = weak.lock();
            if (!row->Node()->ActiveSelf()) continue;
            shown[row->caption_.lock()->Text()] = row->background_.lock()->GetColor();
        }
        return shown;
    }

    std::shared_ptr<Client::InfinityScrollRect2> list_;
    std::vector<std::weak_ptr<TestControlInfinityElement>> views_;
};

TEST_F(TestControlsTest, TheFixedSceneListsItsValuesWithAlternatingColours) {
    auto scene = FixedScene(100);
    ASSERT_EQ(scene->Content().size(), 100U);
    EXPECT_EQ(scene->Content().front().Value, 0);
    EXPECT_EQ(scene->Content().back().Value, 99);
    const auto shown = Shown();
    ASSERT_TRUE(shown.contains("0"));
    // Rows count from 1: data index 0 is the first, odd row.
    EXPECT_EQ(shown.at("0"), Odd);
    EXPECT_EQ(shown.at("1"), Even);
    // Index 4 is the fifth row when counting from 1, hence odd.
    EXPECT_EQ(RowColor(4, Even, Odd), Odd);
}

TEST_F(TestControlsTest, SwitchesSetInOneFrameAllRunThatFrameInOrderAndAreCleared) {
    auto scene = FixedScene(100);
    // The two targets disagree on purpose: the index jump alone would leave the list at row 40,
    // while position 1000 with rows of 100 means row 10. The start index therefore tells which
    // jump ran last.
    scene->switches_.targetIndex_ = 40;
    scene->switches_.targetPosition_ = {0, 1000};
    scene->switches_.doIndexInstant_ = true;
    scene->switches_.doPositionInstant_ = true;
    RunFrames(1);
    // The position jump ran after the index jump: rows around 1000 / 100 show.
    EXPECT_EQ(list_->StartIndex(), 10);
    EXPECT_FALSE(scene->switches_.doIndexInstant_);
    EXPECT_FALSE(scene->switches_.doPositionInstant_);
    EXPECT_TRUE(Shown().contains("10"));

    // A timed move towards the index 40 still set above. Its switch is cleared in the same frame,
    // although the movement itself goes on.
    scene->switches_.doIndexTime_ = true;
    RunFrames(1);
    EXPECT_FALSE(scene->switches_.doIndexTime_);
    EXPECT_TRUE(list_->IsAnimating());
}

TEST_F(TestControlsTest, AnEmptySceneClampsItsIndexMoves) {
    auto scene = FixedScene(0);
    // An index beyond an empty list must neither fail nor move the start past zero.
    scene->switches_.targetIndex_ = 10;
    scene->switches_.doIndexInstant_ = true;
    RunFrames(1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_LE(list_->StartIndex(), 0);
}

TEST_F(TestControlsTest, TheDynamicSceneDrawsRowHeightsFromTheSeededSourceAndAnswersThem) {
    std::vector<std::weak_ptr<TestControlInfinityElementDynamic>> views;
    auto list = List(views);
    // The seed is set before the scene is attached, since the scene draws its row heights when it
    // starts. The same seed gives the same heights, which keeps the check for small and large rows
    // repeatable.
    Platform::EngineRandom::InitState(7);
    auto& node = Engine().CreateNode("Scene");
    auto scene = std::make_shared<TestControlInfinityDynamicSize>();
    scene->infinityScrollRect2_ = list;
    scene->infinityElements_ = views;
    AddComponent(node, scene);
    RunFrames(1);
    ASSERT_EQ(scene->Content().size(), 100U);
    bool small = false, large = false;
    for (size_t i = 0; i < scene->Content().size(); ++i) {
        const auto size = scene->Content()[i].Size;
        EXPECT_EQ(size.x, 600.0f);
        // Heights are whole numbers from 50 up to but not including 300; the width is always that
        // of the list.
        EXPECT_EQ(size.y, std::floor(size.y));
        EXPECT_GE(size.y, 50.0f);
        EXPECT_LT(size.y, 300.0f);
        (size.y < 75.0f ? small : large) = true;
        // The list asks the scene for each row's size, so the answer must be the size stored with
        // the content.
        EXPECT_EQ(scene->GetElementSize(static_cast<int32_t>(i)), size);
    }
    // Heights on both sides of 75 show that the values really vary and do not sit at one end of
    // the range.
    EXPECT_TRUE(small && large);
    EXPECT_EQ(scene->Spacing(), Platform::Vector2{});
    // A bound row takes its row's size.
    auto first = views.front().lock();
    ASSERT_TRUE(first->Node()->ActiveSelf());
    // The caption is the row's value, which here is also its index in the content, so it leads
    // back to the size the row should have taken.
    const int32_t value = std::stoi(first->caption_.lock()->Text());
    EXPECT_EQ(Platform::RectTransform::Of(*first->Node())->SizeDelta(), scene->Content()[static_cast<size_t>(value)].Size);
}

TEST(RotationReadoutTest, BothPitchFormsAgreeAndReachNinetyAtTheEnds) {
    struct Case {
        Platform::Vector3 Euler;
    };
    // Mixed turns of either sign, with one at 89 degrees, close to the end where the two ways of
    // computing the angle are most likely to part.
    const std::vector<Case> cases{{{0, 0, 0}}, {{10, 20, 30}}, {{-45, 60, 5}}, {{80, -30, 170}}, {{0, 89, 0}}};
    for (const auto& c : cases) {
        const auto q = Platform::Quaternion::Euler(c.Euler.x, c.Euler.y, c.Euler.z);
        const auto r = RotationReadout::Of(q.x, q.y, q.z, q.w);
        EXPECT_NEAR(r.Y, r.Y2, 0.01f) << c.Euler.x << " " << c.Euler.y << " " << c.Euler.z;
    }
    // With w and y both the square root of one half and x and z zero, s is 2 * 0.5 = 1, the upper
    // end of the arcsine; a negative y gives -1. The tolerance is wider here because rounding can
    // leave s just off the end, where the arcsine is steep.
    const float h = std::sqrt(0.5f);
    // s = 2 (w y - x z) = ±1.
    EXPECT_NEAR(RotationReadout::Of(0, h, 0, h).Y, 90.0f, 0.05f);
    EXPECT_NEAR(RotationReadout::Of(0, h, 0, h).Y2, 90.0f, 0.05f);
    EXPECT_NEAR(RotationReadout::Of(0, -h, 0, h).Y, -90.0f, 0.05f);
    EXPECT_NEAR(RotationReadout::Of(0, -h, 0, h).Y2, -90.0f, 0.05f);
}

TEST_F(TestControlsTest, TheReadoutFollowsItsUnitOnlyWhileStarted) {
    auto& unit = Engine().CreateNode("Unit");
    unit.GetTransform().SetRotation(Platform::Quaternion::Euler(0, 0, 30));
    auto& node = Engine().CreateNode("Readout");
    auto readout = std::make_shared<TestControl>();
    readout->unit_ = unit.Handle();
    AddComponent(node, readout);
    RunFrames(1);
    // The unit is already turned by 30 degrees, so a zero here shows that the readout is waiting
    // for its switch and not that there is nothing to read.
    EXPECT_EQ(readout->resultZ_, 0.0f);
    readout->isStart_ = true;
    RunFrames(1);
    EXPECT_NEAR(readout->resultZ_, 30.0f, 0.01f);
}

}  // namespace
}  // namespace DevTools::Tests
