#include "battle/kernel/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Battle {
namespace {

// Changes a handler makes to the list while the event runs: what runs in this invocation and
// what in the next.
TEST(EventTest, ChangesDuringAnInvocation) {
    Event<int> event;
    std::vector<std::string> ran;
    std::optional<Subscription> late;
    Subscription second;
    Subscription first = event.Subscribe([&](int n) {
        ran.push_back("first" + std::to_string(n));
        if (n == 1) {
            second.Reset();  // not yet reached: skipped now
            late = event.Subscribe([&](int m) { ran.push_back("late" + std::to_string(m)); });
            first.Reset();  // itself, while it runs
        }
    });
    second = event.Subscribe([&](int n) { ran.push_back("second" + std::to_string(n)); });
    Subscription third = event.Subscribe([&](int n) { ran.push_back("third" + std::to_string(n)); });

    event.Invoke(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first1", "third1"}));
    ran.clear();
    event.Invoke(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"third2", "late2"}));
    third.Reset();
    late.reset();
    EXPECT_TRUE(event.Empty());
}

// A handler's captures are released when it unsubscribes, although its storage is kept for a
// later subscription; the reused storage runs only the new handler, in the new order.
TEST(EventTest, UnsubscribingReleasesTheHandlerAndItsStorageServesTheNext) {
    Event<> event;
    std::vector<int> ran;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watched = token;
    std::vector<Subscription> subs;
    for (int i = 0; i < 4; ++i) {
        subs.push_back(event.Subscribe([&ran, i, token] { ran.push_back(i); }));
    }
    token.reset();
    subs[1].Reset();
    subs[2].Reset();
    EXPECT_FALSE(watched.expired()) << "two handlers still hold it";
    subs[0].Reset();
    subs[3].Reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(event.Empty());

    for (int i = 10; i < 16; ++i) {
        subs.push_back(event.Subscribe([&ran, i] { ran.push_back(i); }));
    }
    event.Invoke();
    EXPECT_EQ(ran, (std::vector<int>{10, 11, 12, 13, 14, 15}));
}

// What a released handler owns may unsubscribe others, or outlive the event: nothing runs
// twice, nothing dangles.
TEST(EventTest, ReleasedHandlersMayUnsubscribeOthersAndSubscriptionsMayOutliveTheEvent) {
    struct Owner {
        Subscription held;
    };
    std::vector<int> ran;
    Subscription outliving;
    {
        Event<> event;
        auto owner = std::make_shared<Owner>();
        owner->held = event.Subscribe([&ran] { ran.push_back(2); });
        Subscription holder = event.Subscribe([&ran, owner] { ran.push_back(1); });
        owner.reset();
        outliving = event.Subscribe([&ran] { ran.push_back(3); });
        holder.Reset();  // its handler's owner drops the second handler
        event.Invoke();
        EXPECT_EQ(ran, (std::vector<int>{3}));
    }
    outliving.Reset();
    EXPECT_EQ(ran, (std::vector<int>{3}));
}

// An event nobody listens to has no list; a reserved one takes handlers as any other, also
// past its room, and a capture bigger than a std::function keeps inline runs and is released.
TEST(EventTest, UnheardAndReservedEventsRunTheirHandlersInOrder) {
    Event<int> unheard;
    EXPECT_TRUE(unheard.Empty());
    unheard.Invoke(1);

    Event<int> event;
    event.Reserve(2);
    EXPECT_TRUE(event.Empty());
    std::vector<int> ran;
    auto token = std::make_shared<int>(7);
    std::weak_ptr<int> watched = token;
    std::function<void(int)> record = [&ran](int n) { ran.push_back(n); };
    Subscription big = event.Subscribe([record, token](int n) { record(n + *token); });
    token.reset();
    Subscription second = event.Subscribe([&ran](int n) { ran.push_back(-n); });
    Subscription past = event.Subscribe([&ran](int n) { ran.push_back(n * 10); });
    event.Invoke(1);
    EXPECT_EQ(ran, (std::vector<int>{8, -1, 10}));
    big.Reset();
    EXPECT_TRUE(watched.expired());
    Subscription again = event.Subscribe([&ran](int n) { ran.push_back(n * 100); });
    ran.clear();
    event.Invoke(2);
    EXPECT_EQ(ran, (std::vector<int>{-2, 20, 200}));
}

}  // namespace
}  // namespace Battle
