/*
 * Checks the client's battle record builder against the meta builder it must agree with, the arena
 * host services that answer at once, and an arena battle played through the command pipeline. For
 * the pipeline, Device adds the client's services to the fixture player's locator and sends
 * commands through ProcessCommand. The results are then read from the journal and from what the
 * player's runner recorded. The engine and the service bus are shared by the whole process, so the
 * pipeline fixture swaps or wipes them around each test.
 */
#include "client/battle/BattleInfoBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/battle/ArenaHostServices.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/persistence/journal/ClientCommandProcessor.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "meta/modes/BattleInfoBuilderFixture.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "records/modes/ModesCommands.h"

namespace {

using BattleInfoTesting::Player;
using Meta::CommandProcessor::Commands::Battle::ArenaBattleFinishedCommand;
using Meta::CommandProcessor::Commands::Battle::ArenaBattleStartedCommand;
using Meta::CommandProcessor::Commands::Battle::BattleStartedCommand;
using Meta::Modes::BattleMode;
using Meta::Modes::PvpFormationSquad;
using Strings = std::vector<std::string>;

TEST(ClientBattleInfoBuilder, BuildsTheMetaRecordAndAddsOnlyAGivenAutoTestKey) {
    Player p;
    Client::BattleInfoBuilder builder;
    const auto plain = builder.Create(0, "Local_Level", BattleMode::Campaign, p.locator, std::nullopt,
                                      std::nullopt, std::nullopt);
    ASSERT_NE(plain, nullptr);
    // Compares whole records by value; both are built from the same player with start time 0.
    EXPECT_EQ(*plain, Meta::Modes::BattleInfoBuilder::Create(0, "Local_Level", BattleMode::Campaign,
                                                             p.locator, std::nullopt, std::nullopt));
    const auto keyed = builder.Create(0, "Local_Level", BattleMode::Campaign, p.locator, std::nullopt,
                                      std::nullopt, std::string("auto_1"));
    EXPECT_EQ(keyed->AutoTestKey, "auto_1");
    // With the key cleared, the record must equal the plain one again, which proves that the key
    // was the only difference.
    keyed->AutoTestKey.reset();
    EXPECT_EQ(*keyed, *plain);
}

// Nothing waits on the returned tasks: they must already be complete when the call returns.
TEST(ClientArenaHostServices, AcceptAndCompleteAtOnce) {
    EXPECT_TRUE(
        Client::ArenaBattleRunner().PrepareBattle("t", Meta::Modes::BattleInfo()).IsCompletedSuccessfully());
    EXPECT_TRUE(Client::ArenaBattleRunner().RunBattle("t", true, 1, "{}", "").IsCompletedSuccessfully());
    EXPECT_TRUE(Client::PvpEnemyFormationValidator().Validate("t", "{}").IsCompletedSuccessfully());
}

// The small player behind the device's command pipeline.
struct Device : Player {
    Device() {
        auth->SetCommandHashingRate(1000);
        locator.Register<Client::BufferedBusPublisher>(publisher);
        // The lambda holds its own copy of the shared pointer, so the interface leads to the same
        // publisher as the concrete type and does not depend on this Device staying alive. The
        // command clock below is wrapped in the same way.
        locator.Wrap<Meta::Core::Bus::IBusPublisher>(
            std::function<std::shared_ptr<Meta::Core::Bus::IBusPublisher>()>([b = publisher] { return b; }));
        locator.Register<Client::ClientCommandTimeManager>(commandClock);
        locator.Wrap<Meta::Managers::ICommandTimeManager>(
            std::function<std::shared_ptr<Meta::Managers::ICommandTimeManager>()>(
                [c = commandClock] { return c; }));
        // The journal keeps its records in its client-local section.
        provider->Add(std::make_unique<Client::JournalContainerSaveData>());
        locator.Register<Client::JournalContainer>(journal);
        locator.Register<Client::AuthFlagsService>(auth);
        locator.Register<Client::CloudTimeManager>(cloud);
        locator.Register<Client::ClientCommandProcessor>();
        locator.RegisterInterface<Client::IClientCommandProcessor, Client::ClientCommandProcessor>();
        cloud->Initialize(BattleInfoTesting::kNow);
        // Set directly in the save data and not by a command, so the journal is still empty when a
        // test sends its first one.
        Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
    }

    // Lets an exception from the command pass through to the caller, which the refused formation
    // below relies on.
    template <class T>
    void Send(const T& command) {
        Client::ServiceLocatorExtensions::ProcessCommand(locator, command);
    }

    // Lists the command types in journal order, so one comparison covers which commands were kept,
    // how many and in what sequence.
    Strings Names() const {
        Strings names;
        for (const auto& record : journal->GetJournal())
            names.push_back(record->CommandType);
        return names;
    }

    // These objects are created before the constructor body registers them. Device keeps its own
    // pointers so that tests can look at the same instances the pipeline uses.
    std::shared_ptr<Client::BufferedBusPublisher> publisher =
        std::make_shared<Client::BufferedBusPublisher>();
    std::shared_ptr<Client::ClientCommandTimeManager> commandClock =
        std::make_shared<Client::ClientCommandTimeManager>();
    std::shared_ptr<Client::JournalContainer> journal = std::make_shared<Client::JournalContainer>();
    std::shared_ptr<Client::AuthFlagsService> auth = std::make_shared<Client::AuthFlagsService>();
    std::shared_ptr<Client::CloudTimeManager> cloud = std::make_shared<Client::CloudTimeManager>();
};

// A Device made in a test body lives entirely between SetUp and TearDown, so it is built and
// destroyed while the headless engine is installed.
class ClientArenaPipeline : public testing::Test {
protected:
    void SetUp() override {
        // Install returns the engine it replaces. It must be kept, or TearDown could not put it
        // back and later tests in the process would run on this one.
        previous_ = Platform::Engine::Install(engine_);
        // Clears whatever an earlier test left on the bus; TearDown does the same for the tests
        // that follow.
        Client::ServiceBus::Instance().Wipe();
    }
    void TearDown() override {
        Client::ServiceBus::Instance().Wipe();
        Platform::Engine::Install(previous_);
    }

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
};

TEST_F(ClientArenaPipeline, AnArenaBattleIsJournalledFromStartToFinish) {
    Device d;
    const PvpFormationSquad enemy({{0, "archer", 3, 4}}, std::nullopt, std::nullopt, std::nullopt,
                                  std::nullopt);
    d.Send(BattleStartedCommand(BattleMode::Arena));
    // The enemy travels as text, so comparing it with the prepared squad below also checks that
    // serializing and parsing give back an equal formation.
    d.Send(ArenaBattleStartedCommand("arena-token", enemy.SerializedString()));
    ASSERT_TRUE(d.runner->prepared.has_value());
    EXPECT_EQ(d.runner->prepared->Mode, BattleMode::Arena);
    EXPECT_EQ(d.runner->prepared->ArenaEnemySquad, enemy);
    // The last journal record is the start command just sent, so this has to be read before the
    // finish command is appended.
    EXPECT_EQ(d.runner->prepared->BattleStartTime, d.journal->GetJournal().back()->Timestamp);
    // Two zero times would satisfy the check above as well.
    EXPECT_NE(d.runner->prepared->BattleStartTime, 0);
    d.Send(ArenaBattleFinishedCommand("", false, true, "arena-token", 640, R"({"1":[]})"));
    EXPECT_EQ(d.Names(),
              (Strings{"BattleStartedCommand", "ArenaBattleStartedCommand", "ArenaBattleFinishedCommand"}));
    // Three commands are journalled but only two reach the runner: BattleStartedCommand leaves no
    // call there. The space at the end of the second string is part of the expected text.
    EXPECT_EQ(d.runner->calls, (Strings{"prepare arena-token", R"(run arena-token win 640 {"1":[]} )"}));

    // A refused formation fails the command, which is then not journalled.
    d.validator->refuse = true;
    EXPECT_ANY_THROW(d.Send(ArenaBattleStartedCommand("next", enemy.SerializedString())));
    EXPECT_EQ(d.Names().size(), 3U);
    // Still two calls and no "prepare next", so the refusal has to come before the runner is asked
    // to prepare the battle.
    EXPECT_EQ(d.runner->calls.size(), 2U);
}

}  // namespace
