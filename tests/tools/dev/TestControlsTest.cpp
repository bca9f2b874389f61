// The scroll-list test scenes, the rotation readout, the selection-arrow test and the window
// cache of the test controls.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "ScrollListFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "tools/dev/CacheThing.h"
#include "tools/dev/TestControls.h"

namespace DevTools::Tests {
namespace {

const Platform::Color Even{1, 0, 0, 1};
const Platform::Color Odd{0, 0, 1, 1};

class TestControlsTest : public UiTests::ScrollListFixture {
protected:
    // A vertical list 800 high over eight row views, each with a caption and a background.
    template <class TView>
    std::shared_ptr<Client::InfinityScrollRect2> List(std::vector<std::weak_ptr<TView>>& views) {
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
            if constexpr (std::is_same_v<TView, TestControlInfinityElementDynamic>) row->root_ = rect;
            views.push_back(row);
        }
        return list;
    }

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
    EXPECT_EQ(RowColor(4, Even, Odd), Odd);
}

TEST_F(TestControlsTest, SwitchesSetInOneFrameAllRunThatFrameInOrderAndAreCleared) {
    auto scene = FixedScene(100);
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

    scene->switches_.doIndexTime_ = true;
    RunFrames(1);
    EXPECT_FALSE(scene->switches_.doIndexTime_);
    EXPECT_TRUE(list_->IsAnimating());
}

TEST_F(TestControlsTest, AnEmptySceneClampsItsIndexMoves) {
    auto scene = FixedScene(0);
    scene->switches_.targetIndex_ = 10;
    scene->switches_.doIndexInstant_ = true;
    RunFrames(1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_LE(list_->StartIndex(), 0);
}

TEST_F(TestControlsTest, TheDynamicSceneDrawsRowHeightsFromTheSeededSourceAndAnswersThem) {
    std::vector<std::weak_ptr<TestControlInfinityElementDynamic>> views;
    auto list = List(views);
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
        EXPECT_EQ(size.y, std::floor(size.y));
        EXPECT_GE(size.y, 50.0f);
        EXPECT_LT(size.y, 300.0f);
        (size.y < 75.0f ? small : large) = true;
        EXPECT_EQ(scene->GetElementSize(static_cast<int32_t>(i)), size);
    }
    EXPECT_TRUE(small && large);
    EXPECT_EQ(scene->Spacing(), Platform::Vector2{});
    // A bound row takes its row's size.
    auto first = views.front().lock();
    ASSERT_TRUE(first->Node()->ActiveSelf());
    const int32_t value = std::stoi(first->caption_.lock()->Text());
    EXPECT_EQ(Platform::RectTransform::Of(*first->Node())->SizeDelta(), scene->Content()[static_cast<size_t>(value)].Size);
}

TEST(RotationReadoutTest, BothPitchFormsAgreeAndReachNinetyAtTheEnds) {
    struct Case {
        Platform::Vector3 Euler;
    };
    const std::vector<Case> cases{{{0, 0, 0}}, {{10, 20, 30}}, {{-45, 60, 5}}, {{80, -30, 170}}, {{0, 89, 0}}};
    for (const auto& c : cases) {
        const auto q = Platform::Quaternion::Euler(c.Euler.x, c.Euler.y, c.Euler.z);
        const auto r = RotationReadout::Of(q.x, q.y, q.z, q.w);
        EXPECT_NEAR(r.Y, r.Y2, 0.01f) << c.Euler.x << " " << c.Euler.y << " " << c.Euler.z;
    }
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
    EXPECT_EQ(readout->resultZ_, 0.0f);
    readout->isStart_ = true;
    RunFrames(1);
    EXPECT_NEAR(readout->resultZ_, 30.0f, 0.01f);
}

// Windows the test releases by hand; every load is counted by its first index.
class GatedCache final : public CacheThing<int> {
public:
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    void WaitForLoads(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= count; });
    }
    std::map<int32_t, int> Loads() {
        std::lock_guard lock(mutex_);
        return loads_;
    }
    std::atomic<int> Cancelled{0};

protected:
    std::vector<std::shared_ptr<int>> LoadDataAsync(int32_t dataIndex, int32_t range, std::stop_token token) override {
        std::unique_lock lock(mutex_);
        ++loads_[dataIndex];
        ++started_;
        changed_.notify_all();
        changed_.wait(lock, token, [&] { return released_; });
        if (token.stop_requested()) {
            ++Cancelled;
            throw Ember::OperationCanceledException();
        }
        std::vector<std::shared_ptr<int>> items;
        for (int32_t i = 0; i <= range; ++i) items.push_back(std::make_shared<int>((dataIndex + i) * 10));
        return items;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool released_ = false;
    int started_ = 0;
    std::map<int32_t, int> loads_;
};

TEST(CacheThingTest, CallersInsideAWindowBeingLoadedWaitForItsOneLoad) {
    GatedCache cache;
    std::vector<int> results(9, -1);
    std::vector<std::jthread> threads;
    threads.emplace_back([&] { results[0] = *cache.GetValue(0); });
    cache.WaitForLoads(1);
    // Eight more callers, up to the window's inclusive end at 0 + 10.
    for (int i = 1; i < 9; ++i) {
        const int32_t index = i == 8 ? 10 : i;
        threads.emplace_back([&cache, &results, i, index] {
            auto value = cache.GetValue(index);
            results[static_cast<size_t>(i)] = value ? *value : -2;
        });
    }
    while (cache.LoadsInFlight() != 1) std::this_thread::yield();
    cache.Release();
    threads.clear();
    EXPECT_EQ(cache.Loads(), (std::map<int32_t, int>{{0, 1}}));
    EXPECT_EQ(results, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 100}));
    // Cached now: no further load.
    EXPECT_EQ(*cache.GetValue(5), 50);
    EXPECT_EQ(cache.Loads().size(), 1U);
}

TEST(CacheThingTest, AThirdWindowCancelsTheNewestLoadAndItsWaitersGetNothing) {
    GatedCache cache;
    std::shared_ptr<int> first, second, waiter, third;
    std::jthread a([&] { first = cache.GetValue(0); });
    cache.WaitForLoads(1);
    std::jthread b([&] { second = cache.GetValue(100); });
    cache.WaitForLoads(2);
    std::atomic<bool> waiting{false};
    std::jthread c([&] {
        waiting = true;
        waiter = cache.GetValue(105);
    });
    while (!waiting) std::this_thread::yield();
    EXPECT_EQ(cache.LoadsInFlight(), 2U);
    std::jthread d([&] { third = cache.GetValue(200); });
    cache.WaitForLoads(3);
    b.join();
    c.join();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(waiter, nullptr);
    EXPECT_EQ(cache.Cancelled, 1);
    EXPECT_EQ(cache.LoadsInFlight(), 2U);
    cache.Release();
    a.join();
    d.join();
    EXPECT_EQ(*first, 0);
    EXPECT_EQ(*third, 2000);
}

TEST(CacheThingTest, EightThreadsOverOverlappingIndicesLoadEachWindowOnce) {
    GatedCache cache;
    cache.Release();
    std::atomic<int> failures{0};
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&cache, &failures, t] {
                for (int32_t i = 0; i < 22; ++i) {
                    // Every thread walks the windows 0..10 and 11..21 from a different start.
                    const int32_t index = (i + t) % 22;
                    auto value = cache.GetValue(index < 11 ? 0 : 11);
                    if (!value) ++failures;
                }
            });
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(cache.Loads(), (std::map<int32_t, int>{{0, 1}, {11, 1}}));
}

TEST(CacheThingTest, AStoppedWaitFailsAndThePlaceholderYieldsNothing) {
    GatedCache gated;
    std::jthread owner([&] { gated.GetValue(3); });
    gated.WaitForLoads(1);
    std::stop_source stop;
    std::atomic<bool> threw{false};
    std::jthread waiter([&] {
        try {
            gated.GetValue(4, stop.get_token());
        } catch (const Ember::OperationCanceledException&) {
            threw = true;
        }
    });
    stop.request_stop();
    waiter.join();
    EXPECT_TRUE(threw);
    gated.Release();
    owner.join();

    CacheThing<int> placeholder;
    EXPECT_EQ(placeholder.GetValue(42), nullptr);
    EXPECT_EQ(placeholder.LoadsInFlight(), 0U);
}

}  // namespace
}  // namespace DevTools::Tests
