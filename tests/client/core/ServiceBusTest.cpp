#include "client/core/ServiceBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../battle/kernel/BusScript.h"
#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/LogManager.h"
#include "client/core/logging/LogChannel.h"
#include "client/core/logging/LogLevel.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Client {
namespace {

struct NetScore {
    int Points = 0;
};

struct EventBase : Ember::ClassEvent {
    int Touched = 0;
};

struct EventDerived : EventBase {};

}  // namespace
}  // namespace Client

EMBER_TYPE_NAME(Client::NetScore, "Client.Tests.NetScore")
EMBER_TYPE_NAME(Client::EventBase, "Client.Tests.EventBase")
EMBER_TYPE_NAME(Client::EventDerived, "Client.Tests.Outer.EventDerived")

namespace Client {
namespace {

struct Listener {
    explicit Listener(std::vector<std::string>& c, std::string n = "l") : calls(c), name(std::move(n)) {}

    std::vector<std::string>& calls;
    std::string name;
    bool fails = false;

    void OnScore(NetScore& e) {
        calls.push_back(name + ":score" + std::to_string(e.Points));
        e.Points += 10;
        Fail();
    }
    void OnBase(EventBase& e) {
        calls.push_back(name + ":base" + std::to_string(e.Touched));
        ++e.Touched;
        Fail();
    }
    void OnDerived(const EventDerived&) {
        calls.push_back(name + ":derived");
        Fail();
    }
    void OnAny(Ember::ClassEvent&) {
        calls.push_back(name + ":any");
        Fail();
    }
    void Fail() const {
        if (fails) {
            throw Ember::InvalidOperationException(name + " broke");
        }
    }
};

class ServiceBusTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = Platform::Engine::Install(engine_);
        entriesBefore_ = AllBusEntries().size();
    }
    void TearDown() override { Platform::Engine::Install(previous_); }

    // The bus's entries in the shared log channel, since this test began.
    std::vector<LogEntry> BusEntries() const {
        auto entries = AllBusEntries();
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(entriesBefore_));
        return entries;
    }
    static std::vector<LogEntry> AllBusEntries() {
        std::vector<LogEntry> entries;
        for (auto& entry : std::dynamic_pointer_cast<LogChannel>(LogManager::LogChannel())->Entries()) {
            if (entry.Channel() == "Client.ServiceBus") {
                entries.push_back(entry);
            }
        }
        return entries;
    }
    size_t entriesBefore_ = 0;

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
    ServiceBus bus_;
    std::vector<std::string> calls_;
};

TEST_F(ServiceBusTest, StagedSubscriptionScripts) {
    for (const auto& scenario : Battle::Tests::kBusScenarios) {
        SCOPED_TRACE(scenario.name);
        ServiceBus bus;
        Battle::Tests::BusScript script(bus, scenario.actions);
        script.Run(scenario.steps);
        EXPECT_EQ(script.Calls(), scenario.calls);
        EXPECT_EQ(bus.Depth(), 0);
    }
}

TEST_F(ServiceBusTest, AFailingHandlerIsLoggedOnceAndTheOthersStillRun) {
    Listener a(calls_, "a"), b(calls_, "b"), c(calls_, "c");
    b.fails = true;
    for (Listener* l : {&a, &b, &c}) {
        bus_.Subscribe<NetScore>(l, &Listener::OnScore);
    }
    EXPECT_NO_THROW(bus_.Publish(NetScore{1}));
    EXPECT_EQ(calls_, (std::vector<std::string>{"a:score1", "b:score1", "c:score1"}));
    EXPECT_EQ(bus_.Depth(), 0);

    const auto entries = BusEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Level(), static_cast<int32_t>(LogLevel::Error));
    EXPECT_EQ(entries[0].Message(), "Service bus publish exception on event NetScore ");
    ASSERT_TRUE(entries[0].Exception());
    EXPECT_EQ(engine_->ConsoleLines().back().Text,
              "Error:> Service bus publish exception on event NetScore InvalidOperationException: b broke");

    bus_.Publish(EventBase{});  // no handlers: nothing logged
    EXPECT_EQ(BusEntries().size(), 1u);
    EXPECT_EQ(bus_.Depth(), 0);
}

TEST_F(ServiceBusTest, ValueEventsAreCopiedPerHandlerAndClassEventsShared) {
    Listener a(calls_, "a"), b(calls_, "b");
    bus_.Subscribe<NetScore>(&a, &Listener::OnScore);
    bus_.Subscribe<NetScore>(&b, &Listener::OnScore);
    bus_.Subscribe<EventBase>(&a, &Listener::OnBase);
    bus_.Subscribe<EventBase>(&b, &Listener::OnBase);

    NetScore score{1};
    bus_.Publish(score);
    EventBase shared;
    bus_.Publish(shared);
    EXPECT_EQ(calls_, (std::vector<std::string>{"a:score1", "b:score1", "a:base0", "b:base1"}));
    EXPECT_EQ(score.Points, 1);
    EXPECT_EQ(shared.Touched, 2);
}

TEST_F(ServiceBusTest, DispatchIsByExactTypeAndUntypedHandlersTakeClassEventsOnly) {
    Listener typed(calls_, "typed"), any(calls_, "any");
    bus_.Subscribe<EventBase>(&typed, &Listener::OnBase);
    bus_.Subscribe<EventDerived>(&typed, &Listener::OnDerived);
    bus_.Subscribe(Battle::EventKeyOf<EventBase>(), &any, &Listener::OnAny);
    bus_.Subscribe(Battle::EventKeyOf<NetScore>(), &any, &Listener::OnAny);

    EventDerived derived;
    bus_.Publish<EventBase>(derived);
    bus_.Publish(NetScore{});
    EXPECT_EQ(calls_, (std::vector<std::string>{"typed:base0", "any:any"}));

    // A freshly made untyped handler for the same receiver and method removes it.
    bus_.Unsubscribe(Battle::EventKeyOf<EventBase>(), &any, &Listener::OnAny);
    calls_.clear();
    bus_.Publish(EventBase{});
    EXPECT_EQ(calls_, (std::vector<std::string>{"typed:base0"}));
}

TEST_F(ServiceBusTest, PublishObjectReachesTypedHandlersOfTheRunTimeTypeOnly) {
    Listener typed(calls_, "typed"), any(calls_, "any");
    typed.fails = true;
    bus_.Subscribe<EventBase>(&typed, &Listener::OnBase);
    bus_.Subscribe<EventDerived>(&typed, &Listener::OnDerived);
    bus_.Subscribe(Battle::EventKeyOf<EventDerived>(), &any, &Listener::OnAny);

    EventDerived derived;
    EventBase& asBase = derived;
    EXPECT_NO_THROW(bus_.PublishObject(asBase));
    EXPECT_EQ(calls_, (std::vector<std::string>{"typed:derived"}));
    const auto entries = BusEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Message(), "Service bus publish exception on event EventDerived");
    EXPECT_EQ(bus_.Depth(), 0);
}

TEST_F(ServiceBusTest, WipeDropsLiveAndStagedSubscriptions) {
    Listener a(calls_, "a"), b(calls_, "b");
    bus_.Subscribe<NetScore>(&a, &Listener::OnScore);
    bus_.Publish(NetScore{});
    bus_.Subscribe<NetScore>(&b, &Listener::OnScore);
    bus_.Unsubscribe<NetScore>(&a, &Listener::OnScore);
    bus_.Wipe();
    calls_.clear();
    bus_.Publish(NetScore{});
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(bus_.Depth(), 0);
}

TEST_F(ServiceBusTest, TheProcessHasOneBus) {
    EXPECT_EQ(&ServiceBus::Instance(), &ServiceBus::Instance());
    Listener a(calls_, "a");
    ServiceBus::Instance().Subscribe<NetScore>(&a, &Listener::OnScore);
    ServiceBus::Instance().Publish(NetScore{3});
    EXPECT_EQ(calls_, (std::vector<std::string>{"a:score3"}));
    ServiceBus::Instance().Wipe();
}

}  // namespace
}  // namespace Client
