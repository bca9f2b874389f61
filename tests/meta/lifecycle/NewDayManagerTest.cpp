// The daily reset: participants in their fixed order, due resets at the command's time, one
// EventNewDay after them, and a failing participant stopping the rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "LifecycleFakes.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/VipService.h"
#include "meta/lifecycle/NewDayManager.h"
#include "meta/lifecycle/processors/NewDayCommandProcessor.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/RouletteService.h"
#include "services/ServiceLocatorCore.h"

namespace {

using namespace LifecycleTesting;
using Meta::Core::ServiceLocation::ServiceType;
using Meta::Managers::NewDayManager;

// Registers a recording Peon under every participant's real service type, so the manager under
// test resolves fakes through its usual lookup. The manager is created on the first call of
// Manager(), after everything it needs has been registered.
struct NewDayTest : ::testing::Test {
    NewDayTest() {
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<LogBus>(log));
        locator.Register<Meta::Managers::ICommandTimeManager>(clock);
        for (const auto& participant : NewDayManager::Participants()) {
            auto peon = std::make_shared<Peon>(log, ShortName(participant.Type));
            peons[ShortName(participant.Type)] = peon;
            locator.RegisterInstance(participant.Type, peon);
        }
        locator.Register<NewDayManager>();
        clock->timestamp = 1'700'000'000;
    }

    static std::string ShortName(const ServiceType& type) {
        const std::string& name = type.FullName();
        // Keeps the part after the last dot, so Meta.Managers.VipService becomes VipService. A
        // name without a dot stays whole, since npos + 1 wraps to 0.
        return name.substr(name.rfind('.') + 1);
    }
    // A misspelt name throws from at() instead of quietly adding an empty entry.
    Peon& P(const std::string& name) { return *peons.at(name); }
    NewDayManager& Manager() { return *locator.GetInstance<NewDayManager>(); }

    // Declared first so that it is destroyed last: the peons and the bus keep references to it.
    Log log;
    std::shared_ptr<CountingClock> clock = std::make_shared<CountingClock>();
    std::map<std::string, std::shared_ptr<Peon>> peons;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
};

TEST_F(NewDayTest, ParticipantsRunInTheirFixedOrder) {
    const std::vector<std::string> order{"BattlePassManager", "DailyQuestManager",    "OfferService",
                                         "SchedulerService",  "ExpeditionService",    "MissionsManager2",
                                         "VipService",        "CampaignChestManager", "RouletteService",
                                         "MidnightEventManager", "LibraryService",    "LimitManager",
                                         "RaceService"};
    const auto& entries = Manager().Entries();
    ASSERT_EQ(entries.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        // Compares addresses, so the entry must hold the registered instance itself and not
        // another of the same type.
        EXPECT_EQ(entries[i].Service.get(), &P(order[i])) << order[i];
        // Only the first two have an order of their own. The other eleven share DefaultOrder and
        // rely on the sort being stable.
        EXPECT_EQ(entries[i].Order, i == 0 ? 0 : i == 1 ? 1 : NewDayManager::DefaultOrder) << order[i];
    }

    // The sort is by order, ascending and signed, and keeps the registration order of equals.
    std::vector<NewDayManager::Participant> shuffled{
        {ServiceType::Of<Meta::Managers::LimitManager>(), NewDayManager::DefaultOrder},
        {ServiceType::Of<Meta::Managers::DailyQuestManager>(), 1},
        {ServiceType::Of<Meta::Managers::OfferService>(), NewDayManager::DefaultOrder},
        {ServiceType::Of<Meta::Managers::VipService>(), -5},
        {ServiceType::Of<Meta::Managers::BattlePassManager>(), 0},
        {ServiceType::Of<Meta::Managers::RouletteService>(), 1},
    };
    std::vector<Peon*> sorted;
    for (const auto& entry : NewDayManager::BuildEntries(locator, shuffled)) {
        // The downcast is valid because the fixture registers nothing but Peons under these types.
        sorted.push_back(static_cast<Peon*>(entry.Service.get()));
    }
    // VipService leads with -5, which an unsigned comparison would put last. DailyQuestManager and
    // RouletteService share order 1 and keep their listed order, as do LimitManager and
    // OfferService at the default.
    EXPECT_EQ(sorted, (std::vector<Peon*>{&P("VipService"), &P("BattlePassManager"), &P("DailyQuestManager"),
                                          &P("RouletteService"), &P("LimitManager"), &P("OfferService")}));
}

TEST_F(NewDayTest, DueResetsRunAtTheCommandTimeThenOneEvent) {
    auto& manager = Manager();
    // Cleared once the manager exists, so that the log holds only what the call under test does.
    log.clear();
    manager.ProcessNewDay();
    // With nobody due the log is 13 questions and the event: the event is published even when no
    // participant resets.
    ASSERT_EQ(log.size(), NewDayManager::Participants().size() + 1);
    EXPECT_EQ(log.back(), "event EventNewDay");
    EXPECT_EQ(P("LimitManager").resets, 0);

    // Several due: each asked in its turn, at the one command time, so it sees the resets
    // before it; the event follows them all.
    P("BattlePassManager").due = [] { return true; };
    // Due only once the battle pass has reset. If the manager asked everyone before resetting
    // anyone, this would answer false and the reset expected below would be missing.
    P("DailyQuestManager").due = [this] { return P("BattlePassManager").resets > 0; };
    P("LimitManager").due = [] { return true; };
    log.clear();
    clock->reads = 0;
    manager.ProcessNewDay();
    // The time is read once and handed to all participants, so they cannot disagree about the day
    // within one run.
    EXPECT_EQ(clock->reads, 1);
    EXPECT_EQ(log[0], "ask BattlePassManager 1700000000");
    EXPECT_EQ(log[1], "reset BattlePassManager 1700000000");
    EXPECT_EQ(log[2], "ask DailyQuestManager 1700000000");
    EXPECT_EQ(log[3], "reset DailyQuestManager 1700000000");
    // The run ends with LimitManager's reset, RaceService's question and the event, so these are
    // the last three lines.
    EXPECT_EQ(log[log.size() - 3], "reset LimitManager 1700000000");
    EXPECT_EQ(log[log.size() - 2], "ask RaceService 1700000000");
    EXPECT_EQ(log.back(), "event EventNewDay");
    EXPECT_EQ(std::count(log.begin(), log.end(), "event EventNewDay"), 1);
}

TEST_F(NewDayTest, IsNewDayStopsAtTheFirstDueAndChangesNothing) {
    auto& manager = Manager();
    P("SchedulerService").due = [] { return true; };
    // The next participant after the due one would throw if asked, so a normal return proves that
    // the search stopped.
    P("ExpeditionService").throwOnAsk = true;
    log.clear();
    EXPECT_TRUE(manager.IsNewDay(42));
    EXPECT_EQ(log, (Log{"ask BattlePassManager 42", "ask DailyQuestManager 42", "ask OfferService 42",
                        "ask SchedulerService 42"}));
    EXPECT_EQ(P("SchedulerService").resets, 0);
    // The question is answered for the timestamp passed in, without looking at the command clock.
    EXPECT_EQ(clock->reads, 0);

    P("SchedulerService").due = nullptr;
    // With nobody due before it, the search now reaches ExpeditionService, and its exception
    // passes through to the caller instead of counting as not due.
    EXPECT_THROW(manager.IsNewDay(42), std::runtime_error);
    P("ExpeditionService").throwOnAsk = false;
    EXPECT_FALSE(manager.IsNewDay(42));
}

TEST_F(NewDayTest, AFailingParticipantStopsTheRestAndSuppressesTheEvent) {
    auto& manager = Manager();
    // Everyone is due, so a participant with no resets is one the run never reached.
    for (auto& [name, peon] : peons) peon->due = [] { return true; };
    P("VipService").throwOnReset = true;
    log.clear();
    EXPECT_THROW(manager.ProcessNewDay(), std::runtime_error);
    // MissionsManager2 comes just before VipService, and its reset stands: the manager does not
    // undo finished work when a later participant fails.
    EXPECT_EQ(P("MissionsManager2").resets, 1);
    // The failed reset is the last line, so neither another participant nor the event followed it.
    EXPECT_EQ(log.back(), "reset VipService 1700000000");
    EXPECT_EQ(P("CampaignChestManager").resets, 0);

    P("VipService").throwOnReset = false;
    // The second run fails in the question instead of the reset. VipService and
    // CampaignChestManager now get through, and RouletteService stops the run before
    // MidnightEventManager.
    P("RouletteService").throwOnAsk = true;
    log.clear();
    EXPECT_THROW(manager.ProcessNewDay(), std::runtime_error);
    EXPECT_EQ(P("CampaignChestManager").resets, 1);
    EXPECT_EQ(P("MidnightEventManager").resets, 0);
    // The log was cleared before the second run, so this covers the failure while asking; the
    // last-line check above covers the failed reset.
    EXPECT_EQ(std::count(log.begin(), log.end(), "event EventNewDay"), 0);
}

TEST_F(NewDayTest, TheCommandRunsTheResetAndAParticipantMustTakePart) {
    Meta::CommandProcessor::Commands::NewDayCommandProcessor processor;
    // The processor takes its services from the locator here, so this has to come before Process.
    processor.Initialize(locator);
    P("LimitManager").due = [] { return true; };
    log.clear();
    // The task is already complete on return, so the results can be checked at once.
    EXPECT_TRUE(processor.Process({}).IsCompletedSuccessfully());
    EXPECT_EQ(P("LimitManager").resets, 1);
    EXPECT_EQ(log.back(), "event EventNewDay");

    // A participant's key holding a service without a reset is a registration fault.
    Meta::Core::ServiceLocation::ServiceLocatorCore broken;
    // The bus and the clock are supplied so that the lookup gets as far as the participants.
    broken.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<LogBus>(log));
    broken.Register<Meta::Managers::ICommandTimeManager>(clock);
    // A Step can be initialized but has no daily reset, so it can be found under the key and still
    // not serve as a participant.
    broken.RegisterInstance(ServiceType::Of<Meta::Managers::BattlePassManager>(), std::make_shared<Step>(log, "x"));
    try {
        NewDayManager().Initialize(broken);
        FAIL();
    } catch (const Ember::InvalidOperationException& e) {
        // The other participants are not registered at all, yet the message names this one: it is
        // checked before their absence is noticed.
        EXPECT_EQ(e.Message(), "Meta.Managers.BattlePassManager is registered but takes no part in the daily reset.");
    }
    try {
        // Nothing is registered here, and the bus is what gets reported, so it is looked up ahead
        // of the clock and the participants. The temporary locator lives until the end of the
        // statement, long enough for the call.
        NewDayManager().Initialize(*std::make_unique<Meta::Core::ServiceLocation::ServiceLocatorCore>());
        FAIL();
    } catch (const Ember::Exception& e) {
        EXPECT_EQ(e.Message(), "Meta.Core.Bus.IBusPublisher not registered!");
    }
}

}  // namespace
