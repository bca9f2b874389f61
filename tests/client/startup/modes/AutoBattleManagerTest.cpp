// The auto battle switch, its tickets and the restart two seconds after a won battle, over a
// headless engine with recording doors, a wallet of tickets and a recording command path.

#include "client/startup/modes/AutoBattleManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/core/EngineTaskPump.h"
#include "client/core/IClientCommandProcessor.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "records/economy/EconomyCommands.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IPlayerWalletManager.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace {

using Client::Managers::AutoBattleManager;
using Meta::Modes::BattleMode;

// The wallet answers for one currency key and reads zero for any other, so a manager that looked
// up a different key would find no tickets. Add is ignored: the balance changes when a test writes
// count or when Commands spends a ticket.
class Tickets final : public Meta::Managers::IPlayerWalletManager {
public:
    int32_t Get(const Model::Configs::CurrencyConfig& currency) override {
        return currency.Key() == "auto_battle" ? count : 0;
    }
    void Add(const Model::Configs::CurrencyConfig&, int32_t, const Meta::Economy::CurrencyChangeInfo*) override {}
    int32_t count = 0;
};

// Records each command; a ticket spent leaves the wallet as the meta's processor would.
class Commands final : public Client::IClientCommandProcessor {
public:
    explicit Commands(Tickets& tickets) : tickets_(tickets) {}
    void ProcessInvocation(Client::ICommandInvocation& command) override {
        // Name and JSON are joined into one string, so a single comparison checks both which
        // command was sent and what it carried.
        names.push_back(std::string(command.ShortName()) + " " + command.WriteJson());
        // The wallet is lowered while the command is still being processed, so the manager already
        // finds the spent balance when the call returns. The "last ticket" row below relies on
        // this: 1 becomes 0 and the chain ends.
        if (command.ShortName() == "ConsumeAutoBattleCommand") --tickets_.count;
    }
    std::vector<std::string> names;

private:
    Tickets& tickets_;
};

// The manager under test is reached through Instance(), so the fixture keeps a raw pointer and
// does not own it. What the doors answer lives in plain members that a test may change at any
// time, and what the manager asks for is collected in calls_ in order.
class AutoBattleManagerTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
        // The empty owner makes this a shared pointer that does not delete: config_ keeps the
        // manager alive, and releasing this pointer leaves it untouched.
        locator_.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()));
        locator_.Register<Meta::Managers::IPlayerWalletManager>(tickets_);
        locator_.Register<Client::IClientCommandProcessor>(commands_);
        locator_.Register<Meta::Managers::CurrencyAlias>();
        RunFrames(1);
        manager_ = AutoBattleManager::Instance();
        ASSERT_NE(manager_, nullptr);
        manager_->Initialize(locator_);
        AutoBattleManager::Doors doors;
        // The doors read the members when they are called, not when they are set, so a test can
        // change mode_ or ready_ afterwards without setting the doors again.
        doors.CurrentBattleMode = [this] { return mode_; };
        doors.IsReadyToStart = [this] { return ready_; };
        doors.IsBattleSettingsShown = [this] { return settingsShown_; };
        doors.ShowBattleSettings = [this] { calls_.push_back("show settings"); };
        doors.StartWar = [this] { calls_.push_back("start war"); };
        doors.CloseAllPopupsAndWindows = [this] { calls_.push_back("close all"); };
        doors.IsNextMissionsLevelAvailable = [this] { return nextMissions_; };
        manager_->SetDoors(std::move(doors));
        // The handler asks the manager for its state instead of being told it, so an "on" in
        // calls_ also shows that the switch had already changed when the listeners were called.
        manager_->AddEnabledChanged([this] { calls_.push_back(manager_->IsEnabled() ? "on" : "off"); });
    }
    void TearDown() override {
        // Stop comes first, while the pump and the engine still exist, so a restart left waiting
        // by a test does not run on into the teardown. The pump was built over the engine and
        // therefore goes before it.
        manager_->Stop();
        pump_.reset();
        HeadlessEngineFixture::TearDown();
    }

    // Switched on in a frame of its own, the war's set-up panel not showing.
    void SwitchOn() {
        // The switch takes one change per frame. Without a fresh frame here, a change made just
        // before would make the next line do nothing.
        RunFrames(1);
        manager_->SetIsEnabled(true);
        RunFrames(1);
        // The "on" from the line above is dropped, so tests that use this helper compare just what
        // happens after it.
        calls_.clear();
    }
    static Battle::BattleResult Result(BattleMode mode, bool win, bool cancelled = false) {
        Battle::BattleResult result;
        result.BattleMode = mode;
        result.IsPlayerWin = win;
        result.IsCancelled = cancelled;
        return result;
    }

    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<Tickets> tickets_ = std::make_shared<Tickets>();
    // Commands is built from the wallet above, so tickets_ has to stay declared before it.
    std::shared_ptr<Commands> commands_ = std::make_shared<Commands>(*tickets_);
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
    AutoBattleManager* manager_ = nullptr;
    BattleMode mode_ = BattleMode::Campaign;
    bool ready_ = true;
    bool settingsShown_ = false;
    bool nextMissions_ = true;
    std::vector<std::string> calls_;
};

TEST_F(AutoBattleManagerTest, TheSwitchChangesAtMostOncePerFrameAndStartsAShownSetUpAtOnce) {
    RunFrames(1);
    // Both calls fall into one frame, so the first wins: the switch stays on and the listeners
    // hear a single "on".
    manager_->SetIsEnabled(true);
    manager_->SetIsEnabled(false);
    EXPECT_TRUE(manager_->IsEnabled());
    EXPECT_EQ(calls_, std::vector<std::string>{"on"});

    RunFrames(1);
    manager_->SetIsEnabled(false);
    RunFrames(1);
    // The set-up panel is shown while the switch is off. Switching on then starts the war inside
    // the same call, with no frame run in between.
    settingsShown_ = true;
    calls_.clear();
    manager_->SetIsEnabled(true);
    EXPECT_EQ(calls_, (std::vector<std::string>{"on", "start war"}));
}

TEST_F(AutoBattleManagerTest, AvailabilityNeedsATicketAndACampaignOrANextMissionsLevel) {
    struct Case {
        BattleMode mode;
        int32_t tickets;
        bool nextMissions;
        bool available;
    };
    // A ticket is needed even in the campaign, the missions modes also depend on the next level,
    // and the arena stays unavailable with 2 tickets in hand. No frame is run between rows,
    // because the answer is worked out from the doors and the wallet at the time of the call.
    for (const Case& c : {Case{BattleMode::Campaign, 1, true, true}, Case{BattleMode::Campaign, 0, true, false},
                          Case{BattleMode::Missions, 2, true, true}, Case{BattleMode::MissionsHard, 2, false, false},
                          Case{BattleMode::Arena, 2, true, false}}) {
        mode_ = c.mode;
        tickets_->count = c.tickets;
        nextMissions_ = c.nextMissions;
        EXPECT_EQ(manager_->TicketCount(), c.tickets);
        EXPECT_EQ(manager_->IsAvailable(), c.available) << Meta::Modes::NameOfBattleMode(c.mode) << " " << c.tickets;
    }
}

TEST_F(AutoBattleManagerTest, ABattleEndSpendsATicketAndEndsTheChainWhenNoNextBattleCanRun) {
    struct Case {
        const char* name;
        BattleMode mode;
        bool win, cancelled, nextMissions;
        int32_t tickets;
        bool enabledAfter;
        int32_t ticketsAfter;
    };
    // Campaign and missions rows spend one ticket whatever the outcome, for example 3 to 2 on a
    // loss. The chain goes on just for the win with tickets left. Arena, library and boss battles
    // change neither tickets nor switch, even when lost.
    for (const Case& c : {Case{"lost", BattleMode::Campaign, false, false, true, 3, false, 2},
                          Case{"cancelled", BattleMode::Campaign, true, true, true, 3, false, 2},
                          Case{"last ticket", BattleMode::Campaign, true, false, true, 1, false, 0},
                          Case{"last missions level", BattleMode::Missions, true, false, false, 3, false, 2},
                          Case{"won", BattleMode::Campaign, true, false, true, 3, true, 2},
                          Case{"arena", BattleMode::Arena, true, false, true, 3, true, 3},
                          Case{"library", BattleMode::Library, false, false, true, 3, true, 3},
                          Case{"boss", BattleMode::HonorHunt, false, false, true, 3, true, 3}}) {
        // The "won" row leaves a restart waiting; stopping here keeps it from reaching into the
        // next row.
        manager_->Stop();
        SwitchOn();
        mode_ = c.mode;
        nextMissions_ = c.nextMissions;
        tickets_->count = c.tickets;
        commands_->names.clear();
        manager_->OnBattleEnded(Result(c.mode, c.win, c.cancelled));
        EXPECT_EQ(manager_->IsEnabled(), c.enabledAfter) << c.name;
        EXPECT_EQ(tickets_->count, c.ticketsAfter) << c.name;
        // Rows that spend nothing need no look at the commands: a ticket command sent by mistake
        // would have lowered the count and failed the check above.
        if (c.ticketsAfter != c.tickets) {
            EXPECT_EQ(commands_->names, std::vector<std::string>{R"(ConsumeAutoBattleCommand {"Mode":)" +
                                                                 std::to_string(static_cast<int32_t>(c.mode)) + "}"})
                << c.name;
        }
        // Switched off in this frame: the next change waits for the next frame.
        RunFrames(1);
        // Rows that end with the switch on are turned off here, so that SwitchOn makes a real
        // change in the next row.
        manager_->SetIsEnabled(false);
    }
}

TEST_F(AutoBattleManagerTest, WithoutATicketTheEndIsLoggedAndTheSwitchStaysOn) {
    SwitchOn();
    // An empty wallet is not the same as spending the last ticket: no command goes out and the
    // chain is not ended, there is just a line in the console.
    tickets_->count = 0;
    manager_->OnBattleEnded(Result(BattleMode::Campaign, true));
    EXPECT_TRUE(manager_->IsEnabled());
    EXPECT_TRUE(commands_->names.empty());
    bool logged = false;
    for (const auto& line : engine_->ConsoleLines()) logged |= line.Text == "Could not spend auto battle tickets";
    EXPECT_TRUE(logged);
}

TEST_F(AutoBattleManagerTest, AWonBattleRestartsAfterTwoRealSecondsOnceTheWarIsReady) {
    SwitchOn();
    tickets_->count = 3;
    ready_ = false;
    manager_->OnBattleEnded(Result(BattleMode::Campaign, true));
    // Game time stopped: the wait is on real time.
    Platform::Time::SetTimeScale(0.0f);
    // Nine frames of 0.2 make 1.8 seconds, just short of the wait. The two frames after them reach
    // 2.2 and let the restart begin.
    RunFrames(9, 0.2);
    EXPECT_TRUE(calls_.empty());
    RunFrames(2, 0.2);
    EXPECT_EQ(calls_, std::vector<std::string>{"close all"});
    // The windows are closed once and the restart then holds until the war is ready; more frames
    // neither repeat the closing nor go further.
    RunFrames(3);
    EXPECT_EQ(calls_, std::vector<std::string>{"close all"});
    ready_ = true;
    RunFrames(2);
    EXPECT_EQ(calls_, (std::vector<std::string>{"close all", "show settings", "start war"}));
    EXPECT_TRUE(manager_->IsEnabled());
}

TEST_F(AutoBattleManagerTest, StoppingDuringTheWaitSetsNothingUpAndLeavesTheSwitch) {
    SwitchOn();
    tickets_->count = 3;
    manager_->OnBattleEnded(Result(BattleMode::Campaign, true));
    // One second of the wait passes before the stop and three more after it, so the two-second
    // mark is well behind when nothing is found in calls_.
    RunFrames(10, 0.1);
    manager_->Stop();
    RunFrames(30, 0.1);
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(manager_->IsEnabled());
}

TEST_F(AutoBattleManagerTest, SwitchingOnDuringACampaignBattleStartsTheChainAtItsWin) {
    RunFrames(1);
    manager_->SetIsEnabled(true);
    // The set-up panel is not showing, so switching on during a battle records no "start war"; the
    // chain has to wait for the battle's end.
    EXPECT_EQ(calls_, std::vector<std::string>{"on"});
    tickets_->count = 2;
    manager_->OnBattleEnded(Result(BattleMode::Campaign, true));
    // 25 frames of 0.1 are 2.5 seconds. As ready_ is true from the start, the whole restart fits
    // in, and the earlier "on" is still first because calls_ was not cleared.
    RunFrames(25, 0.1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"on", "close all", "show settings", "start war"}));
}

}  // namespace
