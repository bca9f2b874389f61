/*
 * Checks a publisher that queues events and delivers them to a bus when it is flushed. The tests
 * publish, confirm that nothing has gone out yet, flush, and then compare the text lines that one
 * shared recorder's handlers appended, so a single vector shows both the delivery order and the
 * handler chosen. The fixture wipes the process-wide client bus around each test; the failure test
 * brings a battle bus of its own.
 */
#include "client/core/BufferedBusPublisher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ClassEvent.h"
#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "battle/kernel/BattleServiceBus.h"
#include "client/core/ServiceBus.h"
#include "meta/core/AbstractInstanceEvent.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Client {
namespace {

// Name is also a switch for the recorder: "chain" makes its handler publish again and "broken"
// makes it throw.
struct EventReward : Ember::ClassEvent {
    EventReward() = default;
    explicit EventReward(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

// Derived so that one object can be published either as its base type or as its own type.
struct EventChestReward : EventReward {
    using EventReward::EventReward;
};

// A plain struct outside the ClassEvent hierarchy, so the queue is also tried with a value event.
struct CurrencyDelta {
    int Amount = 0;
};

}  // namespace
}  // namespace Client

EMBER_TYPE_NAME(Client::EventReward, "Meta.Tests.EventReward")
EMBER_TYPE_NAME(Client::EventChestReward, "Meta.Tests.EventChestReward")
EMBER_TYPE_NAME(Client::CurrencyDelta, "Meta.Tests.CurrencyDelta")

namespace Client {
namespace {

struct Recorder {
    std::vector<std::string> calls;
    // Set only by the chaining test; while it is null, a "chain" event is merely recorded.
    BufferedBusPublisher* publisher = nullptr;
    // Kept as an address for an identity check, and not dereferenced.
    const void* lastNewDay = nullptr;

    void OnReward(const EventReward& e) {
        // Recorded before any reaction, so an event whose handler throws still shows up in calls.
        calls.push_back("reward:" + e.Name);
        if (e.Name == "chain" && publisher != nullptr) {
            publisher->Publish(EventReward("chained"));
        }
        if (e.Name == "broken") {
            throw Ember::InvalidOperationException("handler broke");
        }
    }
    void OnChest(const EventChestReward& e) { calls.push_back("chest:" + e.Name); }
    void OnCurrency(CurrencyDelta& e) {
        calls.push_back("currency:" + std::to_string(e.Amount));
        // Written after the amount has been recorded; the other way round, the text would read -1.
        e.Amount = -1;
    }
    void OnNewDay(const Meta::BusEvents::EventNewDay& e) {
        calls.push_back("newday");
        lastNewDay = &e;
    }
    void OnAny(Ember::ClassEvent&) { calls.push_back("any"); }
};

class BufferedBusPublisherTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = Platform::Engine::Install(engine_);
        ServiceBus::Instance().Wipe();
    }
    void TearDown() override {
        // The bus refers to recorder_, a member of this fixture, so subscriptions have to go
        // before the fixture is destroyed.
        ServiceBus::Instance().Wipe();
        Platform::Engine::Install(previous_);
    }

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
    Recorder recorder_;
};

TEST_F(BufferedBusPublisherTest, EventsWaitForFlushAndGoOutUnderTheCallsType) {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventReward>(&recorder_, &Recorder::OnReward);
    bus.Subscribe<EventChestReward>(&recorder_, &Recorder::OnChest);
    bus.Subscribe<CurrencyDelta>(&recorder_, &Recorder::OnCurrency);
    BufferedBusPublisher publisher;
    Meta::Core::Bus::IBusPublisher& meta = publisher;

    // The explicit type argument decides the route: a chest event sent as EventReward reaches
    // OnReward and not OnChest. The "gem" event below deduces its own type and reaches OnChest
    // alone.
    meta.Publish<EventReward>(EventChestReward("gold"));
    CurrencyDelta delta{5};
    meta.Publish(delta);
    delta.Amount = 6;  // the queue holds its own copy
    meta.Publish(EventChestReward("gem"));
    EXPECT_TRUE(recorder_.calls.empty());
    EXPECT_EQ(publisher.Count(), 3u);

    publisher.Flush();
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"reward:gold", "currency:5", "chest:gem"}));
    EXPECT_EQ(publisher.Count(), 0u);
    // A second flush finds an empty queue, so the three calls are not repeated.
    publisher.Flush();
    EXPECT_EQ(recorder_.calls.size(), 3u);
}

TEST_F(BufferedBusPublisherTest, InstanceEventsReachTypedAndUntypedHandlersAsTheOneObject) {
    auto& bus = ServiceBus::Instance();
    using Meta::BusEvents::EventNewDay;
    bus.Subscribe<EventNewDay>(&recorder_, &Recorder::OnNewDay);
    bus.Subscribe(Battle::EventKeyOf<EventNewDay>(), &recorder_, &Recorder::OnAny);
    BufferedBusPublisher publisher;
    publisher.Publish(EventNewDay::Instance());
    publisher.Flush();
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"newday", "any"}));
    // Equal addresses show that the singleton went through the queue without being copied.
    EXPECT_EQ(recorder_.lastNewDay, &EventNewDay::Instance());
}

TEST_F(BufferedBusPublisherTest, EventsPublishedDuringTheFlushGoOutInTheSameFlushAfterTheQueued) {
    BufferedBusPublisher publisher;
    recorder_.publisher = &publisher;
    ServiceBus::Instance().Subscribe<EventReward>(&recorder_, &Recorder::OnReward);
    // While "chain" is delivered, "second" is already waiting, so "chained" joins behind it and
    // still leaves before Flush returns.
    publisher.Publish(EventReward("chain"));
    publisher.Publish(EventReward("second"));
    publisher.Flush();
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"reward:chain", "reward:second", "reward:chained"}));
    EXPECT_EQ(publisher.Count(), 0u);
}

TEST_F(BufferedBusPublisherTest, AFailingPublicationEndsTheFlushAndEmptiesTheQueue) {
    // The battle bus passes handler failures on, unlike the client bus.
    Battle::BattleServiceBus bus;
    bus.Subscribe<EventReward>(&recorder_, &Recorder::OnReward);
    BufferedBusPublisher publisher(bus);
    for (const char* name : {"first", "broken", "lost"}) {
        publisher.Publish(EventReward(name));
    }
    EXPECT_THROW(publisher.Flush(), Ember::AggregateException);
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"reward:first", "reward:broken"}));
    EXPECT_EQ(publisher.Count(), 0u);
    // "lost" was discarded with the queue and "broken" is not retried, so the call count stays at
    // two.
    publisher.Flush();
    EXPECT_EQ(recorder_.calls.size(), 2u);
}

TEST_F(BufferedBusPublisherTest, TruncateDropsOnlyTheLaterEvents) {
    ServiceBus::Instance().Subscribe<EventReward>(&recorder_, &Recorder::OnReward);
    BufferedBusPublisher publisher;
    publisher.Publish(EventReward("kept"));
    // The mark is 1 here. The next event raises the count to 2, and truncating to the mark drops
    // just that one.
    const size_t mark = publisher.Count();
    publisher.Publish(EventReward("dropped"));
    publisher.Truncate(mark);
    publisher.Truncate(5);  // more than queued: nothing happens
    publisher.Flush();
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"reward:kept"}));
}

}  // namespace
}  // namespace Client
