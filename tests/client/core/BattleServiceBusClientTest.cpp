/*
 * Checks the bridge that joins a battle's event bus to the client's bus. An event published
 * through the bridge runs the battle handlers first and, if none of them fails, goes on to the
 * client bus as the same object. Subscribing through the bridge concerns the battle bus alone, and
 * events published directly on the client bus do not travel back. Failures are treated differently
 * on the two sides: a battle handler's failure reaches the publisher, a client handler's failure
 * ends in the log. The listeners share one list of calls, which makes the order across both buses
 * visible.
 */
#include "client/core/BattleServiceBusClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "battle/kernel/BattleServiceBus.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/logging/LogChannel.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Client {
namespace {

// Handlers add their names to the event itself. If the bridge passed on a copy, the publisher's
// object would lack the client side's entry.
struct EventWarStarted : Ember::ClassEvent {
    std::vector<std::string> SeenBy;
};

struct EventUnitKilled {};

}  // namespace
}  // namespace Client

// Placed in the global namespace, which is why the block above is closed first and the types are
// written with their full names.
EMBER_TYPE_NAME(Client::EventWarStarted, "Battle.Tests.EventWarStarted")
EMBER_TYPE_NAME(Client::EventUnitKilled, "Battle.Tests.EventUnitKilled")

namespace Client {
namespace {

// Holds a reference to the fixture's list, so several listeners on both buses write into one
// sequence.
struct Listener {
    Listener(std::vector<std::string>& c, std::string n) : calls(c), name(std::move(n)) {}

    std::vector<std::string>& calls;
    std::string name;
    bool fails = false;
    std::function<void()> during;

    void OnStarted(EventWarStarted& e) {
        e.SeenBy.push_back(name);
        Called("started");
    }
    void OnKilled(const EventUnitKilled&) { Called("killed"); }

    // The call is recorded first, then the nested action runs, and the failure comes last, so even
    // a failing listener leaves its entry.
    void Called(const std::string& what) {
        calls.push_back(name + ":" + what);
        // The action is taken out before it runs. A nested publish that comes back to this
        // listener therefore finds nothing to run and cannot recurse without end.
        if (auto run = std::exchange(during, nullptr)) {
            run();
        }
        if (fails) {
            throw Ember::InvalidOperationException(name + " broke");
        }
    }
};

// A fresh pair of buses for each test. The engine is replaced as well and put back afterwards.
class BattleServiceBusClientTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = Platform::Engine::Install(engine_);
        errorsBefore_ = LoggedBusErrors();
    }
    void TearDown() override { Platform::Engine::Install(previous_); }

    // The log channel is process-wide: count only what this test logged.
    size_t ClientBusErrors() const { return LoggedBusErrors() - errorsBefore_; }
    // Counts entries of the client bus channel over the whole log, so a test's own share is the
    // difference from the count taken in SetUp.
    static size_t LoggedBusErrors() {
        size_t count = 0;
        for (auto& entry : std::dynamic_pointer_cast<LogChannel>(LogManager::LogChannel())->Entries()) {
            count += entry.Channel() == "Client.ServiceBus" ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
    size_t errorsBefore_ = 0;
    ServiceBus client_;
    std::shared_ptr<Battle::BattleServiceBus> battle_ = std::make_shared<Battle::BattleServiceBus>();
    // Declared after both buses because it is constructed from them; members are built in order of
    // declaration and destroyed in reverse.
    BattleServiceBusClient bridge_{battle_, client_};
    std::vector<std::string> calls_;
};

TEST_F(BattleServiceBusClientTest, BattleHandlersRunFirstThenTheClientBusSeesTheSameObject) {
    Listener view(calls_, "view"), system(calls_, "system"), window(calls_, "window");
    bridge_.Subscribe<EventWarStarted>(&view, &Listener::OnStarted);
    bridge_.Subscribe<EventWarStarted>(&system, &Listener::OnStarted);
    client_.Subscribe<EventWarStarted>(&window, &Listener::OnStarted);

    EventWarStarted started;
    bridge_.Publish(started);
    EXPECT_EQ(calls_, (std::vector<std::string>{"view:started", "system:started", "window:started"}));
    // The publisher's own object carries all three names, so it went through both buses without
    // being copied.
    EXPECT_EQ(started.SeenBy, (std::vector<std::string>{"view", "system", "window"}));

    calls_.clear();
    client_.Publish(EventWarStarted{});  // straight on the client bus: the battle bus never hears it
    EXPECT_EQ(calls_, (std::vector<std::string>{"window:started"}));
}

TEST_F(BattleServiceBusClientTest, ABattleHandlerFailureStopsTheEventBeforeTheClientBus) {
    Listener a(calls_, "a"), b(calls_, "b"), window(calls_, "window");
    a.fails = true;
    bridge_.Subscribe<EventUnitKilled>(&a, &Listener::OnKilled);
    bridge_.Subscribe<EventUnitKilled>(&b, &Listener::OnKilled);
    client_.Subscribe<EventUnitKilled>(&window, &Listener::OnKilled);
    EXPECT_THROW(bridge_.Publish(EventUnitKilled{}), Ember::AggregateException);
    // The second battle handler still runs after the first has failed. The error is raised once
    // the battle side is through, so the window never hears of the event.
    EXPECT_EQ(calls_, (std::vector<std::string>{"a:killed", "b:killed"}));
}

TEST_F(BattleServiceBusClientTest, AClientHandlerFailureIsOnlyLogged) {
    Listener window(calls_, "window");
    window.fails = true;
    client_.Subscribe<EventUnitKilled>(&window, &Listener::OnKilled);
    // The publisher notices nothing. The one log entry is the sole trace of the failure.
    EXPECT_NO_THROW(bridge_.Publish(EventUnitKilled{}));
    EXPECT_EQ(ClientBusErrors(), 1u);
}

TEST_F(BattleServiceBusClientTest, AnEventPublishedByABattleHandlerReachesTheClientBusFirst) {
    Listener system(calls_, "system"), window(calls_, "window");
    // The inner event is published while the outer one is still with the battle handlers. It
    // passes through both buses at once, so the window sees "killed" before "started", the reverse
    // of the order in which publishing began.
    system.during = [&] { bridge_.Publish(EventUnitKilled{}); };
    bridge_.Subscribe<EventWarStarted>(&system, &Listener::OnStarted);
    client_.Subscribe<EventWarStarted>(&window, &Listener::OnStarted);
    client_.Subscribe<EventUnitKilled>(&window, &Listener::OnKilled);
    bridge_.Publish(EventWarStarted{});
    EXPECT_EQ(calls_, (std::vector<std::string>{"system:started", "window:killed", "window:started"}));
}

// The same listener and method are subscribed on both buses, so a bridge that removed too much
// would silence the client side too.
TEST_F(BattleServiceBusClientTest, UnsubscribingThroughTheBridgeLeavesTheClientBusAlone) {
    Listener both(calls_, "both");
    bridge_.Subscribe<EventUnitKilled>(&both, &Listener::OnKilled);
    client_.Subscribe<EventUnitKilled>(&both, &Listener::OnKilled);
    bridge_.Publish(EventUnitKilled{});
    bridge_.Unsubscribe<EventUnitKilled>(&both, &Listener::OnKilled);
    calls_.clear();
    bridge_.Publish(EventUnitKilled{});
    // One entry: the battle subscription is gone, and the client bus still delivers.
    EXPECT_EQ(calls_, (std::vector<std::string>{"both:killed"}));
    // Publishing on the battle bus directly bypasses the client bus. The count stays at 1, which
    // confirms that no battle handler is left.
    battle_->Publish(EventUnitKilled{});
    EXPECT_EQ(calls_.size(), 1u);
}

}  // namespace
}  // namespace Client
