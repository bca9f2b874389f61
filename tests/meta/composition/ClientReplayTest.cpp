// A player's run sent through the device's command pipeline over the whole meta (the start-up,
// a campaign battle and its rewards, a day change, a roulette's activation, spin and payout with
// checks that accept, an expedition's listing, start and collection, a daily quest's claim), its
// journal then replayed on a fresh server composition: the same full state hash, and no desync.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../lifecycle/MetaFixture.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/persistence/journal/ClientCommandProcessor.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "meta/composition/Dependencies.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/state/JournalHelper.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "records/lifecycle/LifecycleCommands.h"
#include "records/modes/ModesCommands.h"
#include "records/progression/ProgressionCommands.h"
#include "services/ServiceLocatorCore.h"

namespace {

namespace Commands = Meta::CommandProcessor::Commands;

// The device: the client's pipeline, clocks and bus, the host checks, then the whole meta.
struct Device {
    Device() {
        auth->SetCommandHashingRate(0);  // every record carries its hash
        // Makes the host checks accept. The server composition in the test is set the same way,
        // since a different answer there could send a roulette record down another path.
        host->accept = true;
        // An aliasing shared_ptr with no owner: the locator can hand out the manager, but the
        // config member still owns it.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(provider);
        locator.Register<Meta::Managers::ILogger>(std::make_shared<LifecycleTesting::QuietLogger>());
        locator.Register<Meta::Managers::IAnalyticsManager>(
            std::make_shared<LifecycleTesting::QuietAnalytics>());
        locator.Register<Client::ClientCommandTimeManager>(commandClock);
        // Ties the interface to the concrete clock registered just above, so code asking for
        // either type works with the same clock. The command processor and the bus publisher are
        // paired in the same way below.
        locator.RegisterInterface<Meta::Managers::ICommandTimeManager, Client::ClientCommandTimeManager>();
        locator.Register<Meta::Managers::IServerTimeManager>(serverClock);
        CompositionTesting::RegisterHostChecks(locator, host);
        // The provider was registered earlier, but the locator shares the same object, so the
        // section added here is visible through it. It gives the journal its place among the saved
        // data.
        provider->Add(std::make_unique<Client::JournalContainerSaveData>());
        locator.Register<Client::JournalContainer>(journal);
        locator.Register<Client::AuthFlagsService>(auth);
        locator.Register<Client::CloudTimeManager>(cloud);
        // No instance is passed, unlike the journal and the clocks, which the device keeps as
        // members so the test can set or read them.
        locator.Register<Client::ClientCommandProcessor>();
        locator.RegisterInterface<Client::IClientCommandProcessor, Client::ClientCommandProcessor>();
        Meta::Dependencies::RegisterMeta(locator);
        Meta::Dependencies::RegisterServerWallet(locator);
        locator.Register<Client::BufferedBusPublisher>(publisher);
        locator.RegisterInterface<Meta::Core::Bus::IBusPublisher, Client::BufferedBusPublisher>();
        locator.Register<Meta::Managers::ICriteriaUIHelper>(
            std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
        // Gives the cloud clock a starting time before the first command; Send then moves it
        // along.
        cloud->Initialize(LifecycleTesting::kNow);
    }

    // Runs one command as if the player issued it at the given moment. Both time sources are moved
    // first, so the command and its journal record see the new time rather than that of the
    // previous command.
    template <class T>
    void Send(int64_t at, const T& command) {
        serverClock->SetNow(at);
        cloud->Initialize(at);
        Client::ServiceLocatorExtensions::ProcessCommand(locator, command);
    }

    // Declared first while the locator is declared last. Members are destroyed in reverse, so the
    // locator goes before the config it points to without owning.
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> provider =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<Meta::Managers::SettableServerTimeManager> serverClock =
        std::make_shared<Meta::Managers::SettableServerTimeManager>();
    CompositionTesting::HostCallsPtr host = std::make_shared<CompositionTesting::HostCalls>();
    std::shared_ptr<Client::BufferedBusPublisher> publisher =
        std::make_shared<Client::BufferedBusPublisher>();
    std::shared_ptr<Client::ClientCommandTimeManager> commandClock =
        std::make_shared<Client::ClientCommandTimeManager>();
    std::shared_ptr<Client::JournalContainer> journal = std::make_shared<Client::JournalContainer>();
    std::shared_ptr<Client::AuthFlagsService> auth = std::make_shared<Client::AuthFlagsService>();
    std::shared_ptr<Client::CloudTimeManager> cloud = std::make_shared<Client::CloudTimeManager>();
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
};

// Swaps in a headless engine and clears the process-wide service bus around the test. The device
// is a local of the test body, so it is built after SetUp and destroyed before TearDown.
class ClientReplay : public ::testing::Test {
protected:
    void SetUp() override {
        // Install returns the engine that was active before, which is kept so TearDown can put it
        // back for later tests.
        previous_ = Platform::Engine::Install(engine_);
        Client::ServiceBus::Instance().Wipe();
    }
    void TearDown() override {
        // Undoes SetUp in reverse order: the bus is emptied while the headless engine is still
        // installed, and then the earlier engine returns.
        Client::ServiceBus::Instance().Wipe();
        Platform::Engine::Install(previous_);
    }

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
};

TEST_F(ClientReplay, TheDevicesJournalReplaysOnAServerCompositionToTheSameHash) {
    constexpr int64_t t = LifecycleTesting::kNow;
    Device device;
    // Comes first because the commands after it work on the player state it sets up.
    device.Send(t, Commands::Managers::InitializePlayerStateCommand());
    device.Send(t + 60, Commands::Battle::BattleStartedCommand(Meta::Modes::BattleMode{1}));
    // The battle's rewards take two commands, creation and then application, so the second depends
    // on state saved by the first.
    device.Send(t + 300, Commands::Levels::LevelServiceCreateRewardsCommand(false, true, 20, 1));
    device.Send(t + 310, Commands::Levels::LevelServiceApplyRewardCommand(false, false, false, true));
    device.Send(t + 400, Commands::NewDayCommand());
    // The three roulette commands carry the same roulette, server id and signature. Each leads to
    // one validator call in the replay, which is the count of 3 checked at the end.
    device.Send(t + 420, Commands::Roulette::RouletteActivateCommand("roulette_ember", "srv-1", "sig"));
    device.Send(t + 430,
                Commands::Roulette::RouletteCallForRollsCommand("roulette_ember", "srv-1", "sig", 1, "",
                                                                Meta::Progression::SpinCallSource::Free));
    device.Send(t + 440,
                Commands::Roulette::RouletteApplySavedRewardCommand("roulette_ember", "srv-1", "sig"));
    // The listing comes before the start, so there is an expedition to choose from. Starting at t
    // + 500 and collecting at t + 2300 leaves 1800 seconds for the task to run.
    device.Send(t + 460, Commands::Expeditions::ExpeditionGenerateGetCommand());
    device.Send(t + 500, Commands::Expeditions::ExpeditionCreateCommand("expedition_ember_woods", "task_scout_short",
                                                                        "ember_knight"));
    device.Send(t + 2300, Commands::Expeditions::ExpeditionCompleteCommand("expedition_ember_woods"));
    // The expedition completes the daily quest that asks for one.
    device.Send(t + 2360, Commands::DailyQuest::DailyQuestClaimRewardCommand(
                              "quest_run_expedition", Meta::Progression::QuestGroupType::Daily));
    const auto journal = device.journal->GetJournal();
    // Twelve commands were sent, so twelve records are expected, one for each. An extra or missing
    // record stops the test here, before a replay that could not be compared.
    ASSERT_EQ(journal.size(), 12u);
    for (const auto& record : journal) {
        // Each record carries the device's hash after it, so the replay checks every step.
        EXPECT_NE(dynamic_cast<const Meta::Journal::JournalRecordExtended*>(record.get()), nullptr);
    }
    // Taken after the last command, so it covers the whole run and is the value the server must
    // reach.
    const int32_t deviceHash =
        device.locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();

    // A separate composition with its own state: nothing but the journal records and the accepting
    // host setting is carried over from the device.
    LifecycleTesting::WholeMeta server;
    server.host->accept = true;
    for (const auto& record : journal) {
        SCOPED_TRACE(record->CommandType);
        // Both server clocks are set to the record's own time before it runs. Results that depend
        // on time, such as the day change or the expedition's end, would otherwise differ from the
        // device's.
        server.clock->SetTimestamp(record->Timestamp);
        server.serverClock->SetNow(record->Timestamp);
        const auto task = server.Get<Meta::Managers::JournalHelper>().ExecuteCommand(*record, false);
        // Stops at the first record that fails, since the later ones would run on a state that has
        // already drifted. The trace above names the command type.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }
    // Compares the final states as a whole, so a difference that no single record reported would
    // still show here.
    EXPECT_EQ(server.Hash(), deviceHash);
    // The replay asked the roulette check for each of the three roulette records.
    EXPECT_EQ(std::count(server.host->calls.begin(), server.host->calls.end(), "IRouletteValidator.Validate"),
              3);
}

}  // namespace
