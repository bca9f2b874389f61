/*
 * Checks how the battle's event bus delivers events: in what order, to which handlers, and what
 * happens when handlers fail, subscribe or publish during a delivery. Shared scripts cover staged
 * subscriptions, and the later tests use recorders that write into one common list of calls. That
 * list is what the expectations compare, together with the bus's depth, which has to be 0 again
 * once a publication is over.
 */
#include "battle/kernel/BattleServiceBus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BusScript.h"
#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {
namespace {

TEST(BattleServiceBusTest, StagedSubscriptionScripts) {
    for (const auto& scenario : Tests::kBusScenarios) {
        SCOPED_TRACE(scenario.name);
        // Each scenario gets its own bus, so subscriptions of one script cannot reach the next.
        BattleServiceBus bus;
        Tests::BusScript script(bus, scenario.actions);
        script.Run(scenario.steps);
        EXPECT_EQ(script.Calls(), scenario.calls);
        EXPECT_EQ(bus.Depth(), 0);
    }
}

struct EvHit {
    int Damage = 0;
};

struct EvBase : Ember::ClassEvent {};
// Derives from EvBase so that a test can tell dispatch by the named type from dispatch by the
// object's real type.
struct EvDerived : EvBase {};

}  // namespace
}  // namespace Battle

// These stand at global scope with qualified names, which is why the namespaces are closed above
// and opened again below. Members of the unnamed namespace can still be named through Battle.
EMBER_TYPE_NAME(Battle::EvHit, "Battle.Tests.EvHit")
EMBER_TYPE_NAME(Battle::EvBase, "Battle.Tests.EvBase")
EMBER_TYPE_NAME(Battle::EvDerived, "Battle.Tests.EvDerived")

namespace Battle {
namespace {

// Handler object whose calls go into a list shared with other recorders. The order within a call
// is fixed: note it, run the one-time action, then fail if asked to.
struct Recorder {
    Recorder(std::vector<std::string>* c, std::string n) : calls(c), name(std::move(n)) {}

    std::vector<std::string>* calls;
    std::string name;
    bool fails = false;
    std::function<void()> during;  // runs on the first call only

    void OnHit(const EvHit& e) { Record("hit" + std::to_string(e.Damage)); }
    void OnBase(const EvBase&) { Record("base"); }
    void OnDerived(const EvDerived&) { Record("derived"); }

    void Record(const std::string& what) {
        calls->push_back(name + ":" + what);
        if (during) {
            // The action is moved out and the member cleared before it runs, so a nested event
            // that reaches this recorder again does not start it twice. The explicit null is
            // needed because a moved-from std::function may hold anything.
            auto run = std::move(during);
            during = nullptr;
            run();
        }
        if (fails) {
            throw Ember::InvalidOperationException(name + " failed");
        }
    }
};

TEST(BattleServiceBusTest, FailuresAreGatheredInHandlerOrderAfterEveryHandlerRan) {
    BattleServiceBus bus;
    std::vector<std::string> calls;
    std::vector<Recorder> recorders;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        // The vector may move its elements while it grows. Subscriptions take their addresses, so
        // they are made after this loop, and nothing may be added later.
        recorders.emplace_back(&calls, name);
    }
    recorders[1].fails = true;
    recorders[3].fails = true;
    Recorder late{&calls, "late"};
    // Subscribes while the first handler runs. The new handler must miss the event in progress and
    // receive the next one.
    recorders[0].during = [&] { bus.Subscribe<EvHit>(&late, &Recorder::OnHit); };
    for (auto& r : recorders) {
        bus.Subscribe<EvHit>(&r, &Recorder::OnHit);
    }

    try {
        bus.Publish(EvHit{5});
        ADD_FAILURE() << "no aggregate failure";
    } catch (const Ember::AggregateException& e) {
        ASSERT_EQ(e.InnerExceptions().size(), 2u);
        EXPECT_EQ(Ember::ExceptionText(e.InnerExceptions()[0]), "InvalidOperationException: b failed");
        EXPECT_EQ(Ember::ExceptionText(e.InnerExceptions()[1]), "InvalidOperationException: d failed");
        // Committed before the throw: the depth is back to 0 and the late handler is live.
        EXPECT_EQ(bus.Depth(), 0);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"a:hit5", "b:hit5", "c:hit5", "d:hit5", "e:hit5"}));

    calls.clear();
    // "b" and "d" still fail, so this throws again. The late handler now runs last, and just once,
    // because the subscribing action was used up by the first event.
    EXPECT_THROW(bus.Publish(EvHit{1}), Ember::AggregateException);
    EXPECT_EQ(calls.back(), "late:hit1");
}

TEST(BattleServiceBusTest, DispatchIsByTheExactTypeNamedAtTheCall) {
    BattleServiceBus bus;
    std::vector<std::string> calls;
    Recorder r{&calls, "r"};
    bus.Subscribe<EvBase>(&r, &Recorder::OnBase);
    bus.Subscribe<EvDerived>(&r, &Recorder::OnDerived);
    EvDerived derived;
    // The type is named as EvBase, so the base handler gets the event although the object is an
    // EvDerived. Without a named type, as further down, it is deduced as EvDerived.
    bus.Publish<EvBase>(derived);
    bus.Publish(EvHit{});  // nobody listens: nothing happens
    EXPECT_EQ(calls, (std::vector<std::string>{"r:base"}));
    bus.Publish(derived);
    EXPECT_EQ(calls.back(), "r:derived");
}

TEST(BattleServiceBusTest, ANestedPublicationIsDeliveredBeforeTheOuterHandlerReturns) {
    BattleServiceBus bus;
    std::vector<std::string> calls;
    Recorder outer{&calls, "outer"};
    Recorder inner{&calls, "inner"};
    // The note after the nested call proves the order: it can follow "inner:derived" only if the
    // nested event is delivered inside Publish and not queued.
    outer.during = [&] { bus.Publish(EvDerived{}); calls.push_back("outer:back"); };
    bus.Subscribe<EvHit>(&outer, &Recorder::OnHit);
    bus.Subscribe<EvDerived>(&inner, &Recorder::OnDerived);
    bus.Publish(EvHit{2});
    EXPECT_EQ(calls, (std::vector<std::string>{"outer:hit2", "inner:derived", "outer:back"}));
}

}  // namespace
}  // namespace Battle

namespace Battle {
namespace {

class SilentLogger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};

TEST(BattleServiceBusTest, IsServedByTheLocatorAsTheBattleBus) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    auto bus = std::make_shared<BattleServiceBus>();
    locator.Register<Meta::Managers::ILogger>(std::make_shared<SilentLogger>());
    locator.Register<IBattleServiceBus>(bus);
    // The locator has to hand back the registered instance itself, not another bus.
    EXPECT_EQ(locator.GetInstance<IBattleServiceBus>(), bus);
}

}  // namespace
}  // namespace Battle
