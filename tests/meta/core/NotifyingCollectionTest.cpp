/*
 * Pins which events a notifying list or collection raises, in what order, and what remains when
 * something fails on the way. The wrapper works on a shared backing container: a mutating call
 * changes that container and then raises events through MetaEvent. Recorder turns the events into
 * text so that whole sequences can be compared. The last tests use MetaEvent alone to fix how
 * subscribing and unsubscribing behave, also in the middle of a raise.
 */
#include "meta/core/NotifyingCollection.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace {

using Meta::Utils::Collections::MetaEvent;
using Meta::Utils::Collections::NotifyingCollection;
using Meta::Utils::Collections::NotifyingList;

// Records every event of a list as text, in order.
struct Recorder {
    std::vector<std::string> log;
    const std::vector<int>* lastRange = nullptr;

    // The handlers capture this, so the recorder must stay alive and at the same address for as
    // long as the list can raise events.
    void Attach(NotifyingList<int>& list) {
        list.Changed.Subscribe([this] { log.push_back("Changed"); });
        list.Added.Subscribe([this](const int& v) { log.push_back("Added " + std::to_string(v)); });
        list.AddedRange.Subscribe([this](const std::vector<int>& r) {
            lastRange = &r;
            log.push_back("AddedRange " + std::to_string(r.size()));
        });
    }
};

std::vector<int> Contents(const NotifyingList<int>& list) { return {list.begin(), list.end()}; }

// The order is not uniform: Add raises Changed before Added, while Insert and AddRange raise Added
// first. Changed means that a mutating call went through, not that the contents differ, so
// removing an absent element or clearing an empty list raises it too.
TEST(NotifyingListTest, EachMutationRaisesItsEventsInOrder) {
    struct Case {
        const char* name;
        std::vector<int> start;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the list they are given.
        void (*act)(NotifyingList<int>&);
        std::vector<int> after;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"Add", {1}, [](NotifyingList<int>& l) { l.Add(2); }, {1, 2}, {"Changed", "Added 2"}},
        {"Insert", {1, 3}, [](NotifyingList<int>& l) { l.Insert(1, 2); }, {1, 2, 3}, {"Added 2", "Changed"}},
        {"SetItem", {1, 2}, [](NotifyingList<int>& l) { l.SetItem(0, 9); }, {9, 2}, {"Changed"}},
        {"RemoveAt", {1, 2}, [](NotifyingList<int>& l) { l.RemoveAt(0); }, {2}, {"Changed"}},
        {"RemovePresent", {1, 2}, [](NotifyingList<int>& l) { EXPECT_TRUE(l.Remove(2)); }, {1}, {"Changed"}},
        {"RemoveAbsent", {1}, [](NotifyingList<int>& l) { EXPECT_FALSE(l.Remove(7)); }, {1}, {"Changed"}},
        {"ClearEmpty", {}, [](NotifyingList<int>& l) { l.Clear(); }, {}, {"Changed"}},
        {"AddRange", {0},
         [](NotifyingList<int>& l) { l.AddRange({1, 2}); },
         {0, 1, 2},
         {"Added 1", "Added 2", "Changed", "AddedRange 2"}},
        {"AddRangeEmpty", {}, [](NotifyingList<int>& l) { l.AddRange({}); }, {}, {"Changed", "AddedRange 0"}},
        {"RemoveRangePartly", {1, 2, 3},
         [](NotifyingList<int>& l) { EXPECT_FALSE(l.RemoveRange(std::vector<int>{1, 9, 3})); },
         {2},
         {"Changed"}},
        {"RemoveRangeEmpty", {1},
         [](NotifyingList<int>& l) { EXPECT_TRUE(l.RemoveRange(std::vector<int>{})); },
         {1},
         {"Changed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list wraps a fresh copy of the start values, so the const table is not touched.
        NotifyingList<int> list(std::make_shared<std::vector<int>>(c.start));
        Recorder recorder;
        recorder.Attach(list);
        c.act(list);
        EXPECT_EQ(Contents(list), c.after);
        EXPECT_EQ(recorder.log, c.events);
    }
}

TEST(NotifyingListTest, ElementsAreInPlaceWhenEventsRaiseAndAddedRangeGetsTheVeryList) {
    NotifyingList<int> list;
    std::vector<int> seenCounts;
    list.Added.Subscribe([&](const int&) { seenCounts.push_back(list.Count()); });
    // Changed logs the count as a negative number, which lets one vector tell the two events
    // apart.
    list.Changed.Subscribe([&] { seenCounts.push_back(-list.Count()); });
    const std::vector<int>* passed = nullptr;
    list.AddedRange.Subscribe([&](const std::vector<int>& r) { passed = &r; });

    const std::vector<int> items{4, 5};
    list.AddRange(items);
    EXPECT_EQ(passed, &items);
    // Each element is already in the list when its Added is raised, giving 1 and then 2. Changed
    // follows once, after both.
    EXPECT_EQ(seenCounts, (std::vector<int>{1, 2, -2}));
    EXPECT_EQ(list.IndexOf(5), 1);
    EXPECT_EQ(list.IndexOf(6), -1);
    EXPECT_EQ(list[0], 4);
}

TEST(NotifyingListTest, WrapsSharedListWithoutCopyingAndDirectChangesAreSilent) {
    auto backing = std::make_shared<std::vector<int>>(std::vector<int>{1});
    NotifyingList<int> list(backing);
    int changed = 0;
    list.Changed.Subscribe([&] { ++changed; });
    list.Add(2);
    // This goes around the wrapper: the list sees the new element, but no event is raised, so the
    // counter stays at 1.
    backing->push_back(3);
    EXPECT_EQ(*backing, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.Contains(3));
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(list.IsReadOnly());
}

TEST(NotifyingListTest, DisabledNotificationsAreNeverRaisedLater) {
    NotifyingList<int> list;
    Recorder recorder;
    recorder.Attach(list);
    list.IsNotificationsEnabled = false;
    list.Add(1);
    list.AddRange({2});
    // Turning notifications back on does not replay what happened meanwhile; the log holds only
    // the Clear that follows.
    list.IsNotificationsEnabled = true;
    EXPECT_EQ(Contents(list), (std::vector<int>{1, 2}));
    EXPECT_TRUE(recorder.log.empty());
    list.Clear();
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"Changed"}));
}

TEST(NotifyingListTest, WrappedCollectionErrorRaisesNothing) {
    NotifyingList<int> list(std::make_shared<std::vector<int>>(std::vector<int>{1}));
    Recorder recorder;
    recorder.Attach(list);
    // Insert accepts positions up to the count, and 3 is beyond 1. SetItem, RemoveAt and Item need
    // an existing element, so index 1 already fails in a list of one.
    EXPECT_THROW(list.Insert(3, 5), Ember::ArgumentOutOfRangeException);
    EXPECT_THROW(list.SetItem(1, 5), Ember::ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(-1), Ember::ArgumentOutOfRangeException);
    EXPECT_THROW((void)list.Item(1), Ember::ArgumentOutOfRangeException);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_EQ(Contents(list), (std::vector<int>{1}));
}

TEST(NotifyingListTest, FailingSubscriberStopsTheRaiseAndTheRemainingEventsButTheChangeStays) {
    NotifyingList<int> list;
    std::vector<std::string> log;
    list.Changed.Subscribe([&] {
        log.push_back("first");
        throw std::runtime_error("subscriber");
    });
    list.Changed.Subscribe([&] { log.push_back("second"); });
    list.Added.Subscribe([&](const int&) { log.push_back("added"); });
    // The exception leaves through Add. The second Changed handler is skipped, and so is Added,
    // which Add raises after Changed, but the element was stored before and stays.
    EXPECT_THROW(list.Add(1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(Contents(list), (std::vector<int>{1}));
}

TEST(NotifyingListTest, PassingTheWrappedListItselfFailsAfterTheFirstElement) {
    auto backing = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    NotifyingList<int> list(backing);
    Recorder recorder;
    recorder.Attach(list);
    // The list would be reading the vector it appends to. The first element is added and
    // announced, then the changed source is noticed and the call throws, so Changed and AddedRange
    // never come.
    EXPECT_THROW(list.AddRange(*backing), Ember::InvalidOperationException);
    EXPECT_EQ(*backing, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"Added 1"}));

    recorder.log.clear();
    // The same happens when removing: the first 1 goes from {1, 2, 1}, then the call throws. No
    // event tells subscribers about this removal.
    EXPECT_THROW(list.RemoveRange(*backing), Ember::InvalidOperationException);
    EXPECT_EQ(*backing, (std::vector<int>{2, 1}));
    EXPECT_TRUE(recorder.log.empty());
}

TEST(NotifyingCollectionTest, WrapsASetAsACollection) {
    auto backing = std::make_shared<std::set<int>>();
    NotifyingCollection<int, std::set<int>> set(backing);
    std::vector<int> added;
    set.Added.Subscribe([&](const int& v) { added.push_back(v); });
    set.Add(3);
    set.Add(1);
    EXPECT_EQ(*backing, (std::set<int>{1, 3}));
    // Added follows the order of the calls, while the set itself keeps its elements sorted.
    EXPECT_EQ(added, (std::vector<int>{3, 1}));
    std::vector<int> copy(4, 0);
    // Copying starts at the given index and leaves the other slots alone. From index 3 only one
    // slot is left for two elements, so the later call throws.
    set.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<int>{0, 1, 3, 0}));
    EXPECT_THROW(set.CopyTo(copy, 3), Ember::ArgumentException);
}

TEST(MetaEventTest, SubscribersChangedDuringARaiseApplyFromTheNextRaise) {
    MetaEvent<> event;
    std::vector<std::string> log;
    MetaEvent<>::Token late = 0;
    MetaEvent<>::Token first = event.Subscribe([&] {
        log.push_back("first");
        if (late == 0) {
            late = event.Subscribe([&] { log.push_back("late"); });
        }
    });
    event.Subscribe([&] {
        log.push_back("second");
        event.Unsubscribe(first);
    });
    // A raise works with the subscribers present when it began. The handler added during this one
    // is not called until the next, by which time the first handler has been removed.
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "late"}));
}

TEST(MetaEventTest, MethodSubscribedTwiceIsCalledTwiceAndUnsubscribeRemovesTheLatest) {
    struct Receiver {
        std::vector<int> calls;
        void OnA(int v) { calls.push_back(v); }
        void OnB(int v) { calls.push_back(-v); }
    } receiver;
    MetaEvent<int> event;
    event.Subscribe(&receiver, &Receiver::OnA);
    event.Subscribe(&receiver, &Receiver::OnB);
    event.Subscribe(&receiver, &Receiver::OnA);
    event.Raise(1);
    EXPECT_EQ(receiver.calls, (std::vector<int>{1, -1, 1}));

    receiver.calls.clear();
    event.Unsubscribe(&receiver, &Receiver::OnA);
    event.Raise(2);
    // The remaining order shows which entry went: removing the later OnA leaves OnA, OnB and gives
    // 2, -2. Removing the earlier one would have given -2, 2.
    EXPECT_EQ(receiver.calls, (std::vector<int>{2, -2}));

    receiver.calls.clear();
    event.Unsubscribe(&receiver, &Receiver::OnA);
    event.Unsubscribe(&receiver, &Receiver::OnA);  // none left: nothing happens
    event.Raise(3);
    EXPECT_EQ(receiver.calls, (std::vector<int>{-3}));
}

}  // namespace
