/*
 * Checks lazy views over lists and a table source that answers after a delay. The views hold one
 * another through shared pointers, and nothing is read until ToVector or a hand-driven enumerator
 * pulls items through the chain. The table tests put a manual clock into the main task scheduler,
 * so a wait ends only when a test moves that clock and then runs the pending tasks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/FrameClock.h"
#include "client/core/Task.h"
#include "client/util/Enumerables.h"
#include "client/util/RemoteTableSource.h"

namespace Client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<int> Ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(SequenceViewsTest, ARangeIsAWindowThatEndsWithTheList) {
    const struct {
        int32_t Start;
        int32_t Count;
        std::vector<int> Expected;
    } cases[] = {{0, 3, {0, 1, 2}}, {8, 5, {8, 9}}, {10, 1, {}}, {12, 3, {}}, {2, 0, {}}, {2, -1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Start << "," << c.Count);
        // The count is cut to what the list still holds: start 8 with count 5 gives just 8 and 9.
        // A start at or past the size of 10, or a count of zero or less, gives an empty walk
        // instead of an error.
        EXPECT_EQ(ToVector(RangeListEnumerable<int>(Ten, c.Start, c.Count)), c.Expected);
    }
    // A negative start is the one bad input that throws. Construction and the read share one
    // expression, so either may be the source.
    EXPECT_THROW(RangeListEnumerator<int>(Ten, -1, 2).Current(), Ember::ArgumentOutOfRangeException);
}

TEST(SequenceViewsTest, ViewsChainLazilyAndEveryWalkStartsAtTheBeginning) {
    std::vector<int> rows{1, 2, 3, 4};
    // The view refers to rows and does not copy it, so rows must outlive the chain. The count of
    // 100 leaves room for the row added later.
    const auto all = std::make_shared<RangeListEnumerable<int>>(rows, 0, 100);
    int calls = 0;
    const auto doubled = std::make_shared<TransformEnumerable<int, int>>(all, [&](const int& x) { return ++calls, 2 * x; });
    auto walk = doubled->GetEnumerator();
    ASSERT_TRUE(walk->MoveNext());
    EXPECT_EQ(walk->Current(), 2);
    EXPECT_EQ(walk->Current(), 2);
    // The transform runs on each read of Current, not on MoveNext, so two reads of one item cost
    // two calls.
    EXPECT_EQ(calls, 2);  // not kept

    const FilterEnumerable<int> big(doubled, [](const int& x) { return x > 4; });
    // Doubling gives 2, 4, 6, 8, and the filter keeps those above 4.
    EXPECT_THAT(ToVector(big), ElementsAre(6, 8));
    rows.push_back(5);  // the source is read anew by every walk
    EXPECT_THAT(ToVector(big), ElementsAre(6, 8, 10));

    int tested = 0;
    const FilterEnumerable<int> none(all, [&](const int&) { return ++tested, false; });
    EXPECT_THAT(ToVector(none), IsEmpty());
    // The predicate ran once for each of the five rows, the added one included.
    EXPECT_EQ(tested, 5);
}

TEST(SequenceViewsTest, FlatteningSkipsEmptyInnerSequences) {
    const std::vector<std::vector<std::string>> lists{{"a", "b"}, {}, {"c"}, {}};
    const auto outer = std::make_shared<RangeListEnumerable<std::vector<std::string>>>(lists, 0, 10);
    EXPECT_THAT(ToVector(PlainEnumerable<std::vector<std::string>, std::string>(outer)), ElementsAre("a", "b", "c"));

    const std::vector<int> left{1}, right{2, 3};
    const std::vector<Sequence<int>> views{std::make_shared<RangeListEnumerable<int>>(left, 0, 5),
                                           std::make_shared<RangeListEnumerable<int>>(right, 0, 5)};
    const PlainEnumerable<Sequence<int>, int> flat(std::make_shared<RangeListEnumerable<Sequence<int>>>(views, 0, 2));
    EXPECT_THAT(ToVector(flat), ElementsAre(1, 2, 3));
    // A second walk gives the same items, so the first one used up neither the outer nor the inner
    // views.
    EXPECT_THAT(ToVector(flat), ElementsAre(1, 2, 3));
}

class RemoteTableSourceTest : public testing::Test {
protected:
    // InstallClock hands back the clock it replaces, which TearDown needs.
    void SetUp() override { previous_ = Tasks::TaskScheduler::Main().InstallClock(clock_); }
    void TearDown() override {
        // Leftover tasks run while the manual clock is still in place; the scheduler is shared, so
        // the earlier clock must then go back.
        Tasks::TaskScheduler::Main().RunPending();
        Tasks::TaskScheduler::Main().InstallClock(previous_);
    }
    void Advance(double seconds) {
        // The clock moves first, because RunPending can only finish waits whose time has already
        // come.
        clock_->Advance(seconds);
        Tasks::TaskScheduler::Main().RunPending();
    }

    std::shared_ptr<std::vector<std::string>> rows_ =
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"r0", "r1", "r2", "r3", "r4"});
    // Declared after rows_ because members are initialised in order and the source takes that
    // pointer. Both then work on the same vector.
    DummyRemoteTableSource<std::string> source_{rows_};

private:
    std::shared_ptr<Tasks::ManualFrameClock> clock_ = std::make_shared<Tasks::ManualFrameClock>();
    std::shared_ptr<const Tasks::IFrameClock> previous_;
};

TEST_F(RemoteTableSourceTest, AWindowArrivesAfterOneSecondOfRealTime) {
    auto result = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"stale"});
    auto request = source_.RequestAsync(3, 10, result, {});
    EXPECT_THAT(*result, IsEmpty());  // emptied at once
    Advance(0.5);
    EXPECT_FALSE(request.IsCompleted());
    Advance(0.5);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), result);
    // Start 3 with count 10 over five rows leaves r3 and r4.
    EXPECT_THAT(*result, ElementsAre("r3", "r4"));

    auto pastTheEnd = source_.RequestAsync(5, 1, std::make_shared<std::vector<std::string>>(), {});
    Advance(1.0);
    EXPECT_THAT(*pastTheEnd.Result(), IsEmpty());
}

TEST_F(RemoteTableSourceTest, TheCountIncludesRowsAddedDuringTheWaitAndCancellingEndsCancelled) {
    auto count = source_.TotalCountAsync({});
    // The table had five rows at the request; the answer of 6 shows that counting happens when the
    // wait ends.
    source_.Add("r5");
    Advance(1.0);
    EXPECT_EQ(count.Result(), 6);

    Tasks::CancellationTokenSource cancel;
    auto result = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"stale"});
    auto request = source_.RequestAsync(0, 2, result, cancel.Token());
    cancel.Cancel();
    // The clock does not move here: a cancelled request ends on the next run of the scheduler,
    // without the rest of its second.
    Tasks::TaskScheduler::Main().RunPending();
    EXPECT_EQ(request.Status(), Tasks::TaskStatus::Canceled);
    EXPECT_THAT(*result, IsEmpty());

    source_.Clear();
    EXPECT_THAT(*rows_, IsEmpty());
}

}  // namespace
}  // namespace Client
