// The battle setup and HUD buttons over the device's meta: speed-up, auto battle, auto use,
// start, leave, restart, pause and the inventory switch.

#include <gtest/gtest.h>

#include "BattleHudFixture.h"
#include "ScreenTestViews.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleContext.h"
#include "client/battle/service/UIButtonReturnFromBattleSettings.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/GameStateController.h"
#include "client/ui/framework/GameTimeController.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/screens/BattleHudButtons.h"
#include "client/ui/screens/BattleHudSeams.h"
#include "client/ui/screens/UIScreenBase.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/PlayerManager.h"
#include "meta/army/SquadEvents.h"
#include "meta/army/TutorialManager.h"
#include "meta/progression/LevelService.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "records/economy/VipServiceSaveData.h"

namespace ScreenTests {
namespace {

using Client::GameTimeController;
using Client::ScreenGameIdentifier;
using Meta::Modes::BattleMode;

// Buttons run against a battle service and a modes object that the tests steer through fields such
// as WarRunning, Enemies and Mode. Effects are read from the HUD nodes, the calls_ list, the
// command journal and the reported event lines. Show and Hide bring one named part of the HUD on
// and off, and much of a button's state is settled when it is shown.
class BattleHudButtonsTest : public BattleHudFixture {
protected:
    // A live reference into the save: what a test changes here the buttons read, and their own
    // changes show up here.
    Client::SettingsData& Settings() { return Section<Client::SettingsData>(); }
    // Writes the subscription's end straight into the save. An end behind the server clock means
    // expired, one ahead of it means active.
    void Subscribe(int64_t endTs) {
        auto& vip = Section<Meta::Managers::SaveData::Vip::VipServiceSaveData>();
        Meta::Managers::SaveData::Vip::VipServiceSubscriptionSaveData entry;
        entry.Key = "vip";
        entry.EndTs = endTs;
        vip.SubscriptionEndTs.SetItem("vip", entry);
    }
    float TimeScale() const { return Platform::Time::TimeScale(); }
    std::string Label(const std::string& path) { return HudAt(path).GetComponent<Platform::Label>()->Text(); }
    template <class T>
    void Click(const std::string& path) {
        View<T>(path)->PerformNormalClick();
    }
};

TEST_F(BattleHudButtonsTest, TheSpeedLabelShowsTheVipScaleAsAFactor) {
    // No subscription is set, so the caption shows the factor on offer and not the speed in force.
    Show("Speed");
    EXPECT_EQ(Label("Speed/Caption"), "2X");
}

TEST_F(BattleHudButtonsTest, AnExpiredSubscriptionSwitchesSpeedUpOffWhenShownAndSetsNoScale) {
    Subscribe(FeatureTesting::ServerNow - 10);
    // The setting is still on from before the subscription ran out. Showing the button must clear
    // it, or the running war would be played at double speed.
    Settings().IsSpeedUpMode = true;
    battleService_->WarRunning = true;
    Show("Speed");
    EXPECT_FALSE(Settings().IsSpeedUpMode);
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(View<Client::UIButtonGameSpeed>("Speed").get()), 1.0f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(Active("Speed/Disabled"));
    EXPECT_FALSE(Active("Speed/Enabled"));
}

TEST_F(BattleHudButtonsTest, ASubscriberSpeedsUpDuringTheWarUnderTheButtonsOwnKeyUntilTheWarEnds) {
    Subscribe(FeatureTesting::ServerNow + 3600);
    Settings().IsSpeedUpMode = true;
    battleService_->WarRunning = true;
    // Another owner's factor stays when the button removes its own.
    int other = 0;
    // Factors are kept per owner address and multiplied: the button's 2 and this 0.5 give a time
    // scale of 1.
    GameTimeController::Instance()->SetModifier(&other, "other", 0.5f);
    Show("Speed");
    auto speed = View<Client::UIButtonGameSpeed>("Speed");
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(speed.get()), 2.0f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // The war's end takes the button's factor away, and the next start sets it again without a
    // tap, because the setting itself stays on.
    Client::ServiceBus::Instance().Publish(Battle::EventWarManagerWarEnded());
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(speed.get()), 1.0f);
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(&other), 0.5f);
    Client::ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted());
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(speed.get()), 2.0f);
    // The controller is a shared instance, so factors left behind could reach later tests, and the
    // key made from the local variable's address would outlive the variable.
    GameTimeController::Instance()->RemoveModifier(&other);
    GameTimeController::Instance()->RemoveModifier(speed.get());
}

TEST_F(BattleHudButtonsTest, TheFirstSpeedUpInAWarMarksTheSubscriptionVisitedAndReports) {
    Subscribe(FeatureTesting::ServerNow + 3600);
    battleService_->WarRunning = true;
    Show("Speed");
    // The length before the tap limits the names read afterwards to this tap. The whole list is
    // compared, so a second command would fail the test.
    const size_t journal = JournalSize();
    Click<Client::UIButtonGameSpeed>("Speed");
    EXPECT_TRUE(Settings().IsSpeedUpMode);
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"VipMarkVisitedCommand"});
    EXPECT_TRUE(Active("Speed/On"));
    auto speed = View<Client::UIButtonGameSpeed>("Speed");
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(speed.get()), 2.0f);
    // The second tap switches the setting back and the factor goes with it. The reports carry the
    // state after the tap: true for the first, false for the second.
    Click<Client::UIButtonGameSpeed>("Speed");
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(speed.get()), 1.0f);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"game_speed_click IsAvailable=true IsSpeedingUp=true",
                                                     "game_speed_click IsAvailable=true IsSpeedingUp=false"}));
}

TEST_F(BattleHudButtonsTest, ASpeedToggleOutsideAWarWaitsForTheThirtiethFrameRefresh) {
    Subscribe(FeatureTesting::ServerNow + 3600);
    Show("Speed");
    RunFrames(1);
    while (Platform::Time::FrameCount() % 30 == 29) RunFrames(1);
    // The loop above moves off the frame just before a multiple of thirty, so the refresh is not
    // due in the very next frame.
    Click<Client::UIButtonGameSpeed>("Speed");
    EXPECT_TRUE(Settings().IsSpeedUpMode);
    EXPECT_FALSE(Active("Speed/On"));
    // Thirty frames in a row contain exactly one multiple of thirty, so one refresh is certain.
    // The setting changed at once; the look had to wait for it.
    RunFrames(30);
    EXPECT_TRUE(Active("Speed/On"));
    EXPECT_FLOAT_EQ(GameTimeController::Instance()->GetModifier(View<Client::UIButtonGameSpeed>("Speed").get()), 1.0f);
}

TEST_F(BattleHudButtonsTest, WithoutASubscriptionATapShowsTheVipPanelForThreeUnscaledSeconds) {
    Show("Speed");
    Click<Client::UIButtonGameSpeed>("Speed");
    EXPECT_TRUE(Active("Speed/Vip"));
    EXPECT_EQ(Reported(), std::vector<std::string>{"game_speed_click IsAvailable=false"});
    // The panel must be up after 140 frames and gone after 160, so its three seconds have to end
    // between the two.
    RunFrames(140);
    EXPECT_TRUE(Active("Speed/Vip"));
    RunFrames(20);
    EXPECT_FALSE(Active("Speed/Vip"));
    // A second tap within the three seconds hides it at once.
    Click<Client::UIButtonGameSpeed>("Speed");
    RunFrames(10);
    Click<Client::UIButtonGameSpeed>("Speed");
    EXPECT_FALSE(Active("Speed/Vip"));
    // Runs past the three seconds once more, so that a timer left over from the earlier tap would
    // show if it turned the panel back on.
    RunFrames(200);
    EXPECT_FALSE(Active("Speed/Vip"));
}

TEST_F(BattleHudButtonsTest, TheVipPanelButtonHidesThePanelAndAsksForTheVipWindow) {
    Show("Speed");
    Click<Client::UIButtonGameSpeed>("Speed");
    Click<Client::UIButton>("Speed/Vip/Open");
    EXPECT_FALSE(Active("Speed/Vip"));
    bool named = false;
    // The request is recognised by a console error that names the window class, so the test
    // searches the errors and not the open windows.
    for (const auto& line : ConsoleErrors()) named = named || line.find("Client.UIWindowVip") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(BattleHudButtonsTest, AutoBattleFollowsTheManagerOnlyInCampaignAndMissions) {
    struct Case {
        BattleMode Mode;
        bool Changes;
    };
    for (const Case& c : {Case{BattleMode::Campaign, true}, Case{BattleMode::Missions, true},
                          Case{BattleMode::MissionsHard, true}, Case{BattleMode::Arena, false}}) {
        Hide("Auto");
        battleService_->Mode = c.Mode;
        modes_->AutoEnabled = false;
        // Both looks are put out and the count is emptied, or the result of the campaign and
        // mission cases would still stand in the arena case, where nothing may change.
        Engine().SetActive(HudAt("Auto/On"), false);
        Engine().SetActive(HudAt("Auto/Off"), false);
        HudAt("Auto/Count").GetComponent<Platform::Label>()->SetText("");
        Show("Auto");
        modes_->SetIsEnabled(true);
        EXPECT_EQ(Active("Auto/On"), c.Changes) << static_cast<int>(c.Mode);
        EXPECT_EQ(Label("Auto/Count") == "3", c.Changes) << static_cast<int>(c.Mode);
    }
    Hide("Auto");
    // A hidden button must leave no listener on the manager, or the passes of the loop would have
    // piled them up.
    EXPECT_EQ(modes_->EnabledChangedListeners(), 0u);
}

TEST_F(BattleHudButtonsTest, AutoBattleClicksFlipTheSwitchOrExplainOrShowTheVipPanel) {
    Show("Auto");
    // With no unit on the field the tap is refused with a message, yet the report still says
    // available: the word speaks of the feature and not of this tap.
    battleService_->Players = 0;
    Click<Client::UIButtonAutoBattle>("Auto");
    RunFrames(3);
    EXPECT_FALSE(modes_->AutoEnabled);
    EXPECT_TRUE(Shows("Place units on the battlefield first."));
    battleService_->Players = 2;
    Click<Client::UIButtonAutoBattle>("Auto");
    EXPECT_TRUE(modes_->AutoEnabled);
    modes_->AutoAvailable = false;
    Click<Client::UIButtonAutoBattle>("Auto");
    EXPECT_TRUE(Active("Auto/Vip"));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"auto_battle_click IsAvailable=true", "auto_battle_click IsAvailable=true",
                                                     "auto_battle_click IsAvailable=false"}));
}

TEST_F(BattleHudButtonsTest, ATouchBeginningOutsideTheAutoBattleButtonSwitchesItOff) {
    Show("Auto");
    modes_->AutoEnabled = true;
    Platform::InputEvent touch;
    touch.EventKind = Platform::InputEvent::Kind::TouchDown;
    // The point lies outside the button. It is injected as input and picked up in the next frame,
    // unlike Click, which calls the button directly.
    touch.Position = {5.0f, 5.0f};
    Platform::Input::Current()->Inject(touch);
    RunFrames(1);
    EXPECT_FALSE(modes_->AutoEnabled);
    EXPECT_NE(std::find(calls_.begin(), calls_.end(), "Stop"), calls_.end());
}

TEST_F(BattleHudButtonsTest, AutoUseStoresTheSettingSchedulesTheBattleCommandAndReports) {
    Get<Meta::Managers::PlayerManager>().SetCurrentLevel(3);
    Show("AutoUse");
    EXPECT_TRUE(Active("AutoUse/FirstTime"));
    ASSERT_TRUE(Client::UIButtonAutoUseAbility::IsAutoUseEnabled());
    // Setting the value directly stores it and queues the battle command but reports nothing; the
    // single report below comes from the tap.
    Client::UIButtonAutoUseAbility::SetIsAutoUse(true);
    EXPECT_TRUE(Settings().IsAutoUseAbility);
    EXPECT_EQ(Queued(), std::vector<std::string>{"1:auto on"});
    const size_t journal = JournalSize();
    Click<Client::UIButtonAutoUseAbility>("AutoUse");
    EXPECT_FALSE(Settings().IsAutoUseAbility);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"1:auto on", "1:auto off"}));
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"SetTutorialAutoUseAbilityCommand"});
    // Reads true after the tap, while the FirstTime marker on the button has gone off.
    EXPECT_TRUE(Get<Meta::Managers::TutorialManager>().IsAutoUseAbilityButtonFirstTime());
    EXPECT_FALSE(Active("AutoUse/FirstTime"));
    EXPECT_EQ(Reported(), std::vector<std::string>{"auto_use_ability IsAvailable=true IsAutoUse=false"});
}

TEST_F(BattleHudButtonsTest, TheStartCaptionNamesTheCampaignLevelOrTheBattle) {
    Show("Settings");
    EXPECT_EQ(Label("Settings/Start/Caption"), "Level " + std::to_string(Get<Meta::Managers::LevelService>().CurrentLevel()));
    // The part is hidden and shown again around the change of mode, so the caption is built for
    // the new mode.
    Hide("Settings");
    battleService_->Mode = BattleMode::Arena;
    Show("Settings");
    EXPECT_EQ(Label("Settings/Start/Caption"), "Battle");
}

TEST_F(BattleHudButtonsTest, StartIsClickableOnlyWhileTheBattleCanStartAndFollowsTheSquadEvents) {
    SetCanStart(false);
    Show("Settings");
    auto start = View<Client::UIButtonStartBattle>("Settings/Start");
    auto style = View<Client::UIButtonStyleSwitcher>("Settings/Start");
    EXPECT_FALSE(start->ReceiveClicks());
    EXPECT_EQ(style->CurrentStyle(), Client::UIButtonStyle::Gray);
    SetCanStart(true);
    // The event carries no answer; it makes the button ask again whether the battle can start. The
    // hero event further down is sent without a hero, so the handler must not need one.
    Client::ServiceBus::Instance().Publish(Meta::Managers::EventSquadsChangedBattlefield());
    EXPECT_TRUE(start->ReceiveClicks());
    EXPECT_EQ(style->CurrentStyle(), Client::UIButtonStyle::Gold);
    SetCanStart(false);
    Client::ServiceBus::Instance().Publish(Meta::Managers::EventHeroActivated(nullptr));
    EXPECT_FALSE(start->ReceiveClicks());
    EXPECT_EQ(style->CurrentStyle(), Client::UIButtonStyle::Gray);
}

TEST_F(BattleHudButtonsTest, AStartThatCanStartGoesToTheFightAndABossStartAsksTheServerFirst) {
    battleService_->Mode = BattleMode::HonorHunt;
    Controller().SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
    Show("Settings");
    Click<Client::UIButtonStartBattle>("Settings/Start");
    // The front entry is checked because the call to start the battle has to be the first one
    // recorded.
    EXPECT_EQ(calls_.front(), "StartBattle");
    EXPECT_EQ(Controller().CurrentGameScreen(), ScreenGameIdentifier::Battle);
    EXPECT_EQ(Client::GameStateController::Instance().CurrentState(), Client::GameState::Battle);
    EXPECT_TRUE(battleService_->WarRunning);
}

TEST_F(BattleHudButtonsTest, AStartThatCannotStartExplainsAndOpensTheInventory) {
    Controller().SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
    Show("Settings");
    // Changed after Show and without an event, so the button has not been told. The tap has to
    // check for itself, and it explains and leads to the inventory instead of the fight.
    SetCanStart(false);
    View<Client::UIButtonStartBattle>("Settings/Start")->PerformNormalClick();
    RunFrames(3);
    EXPECT_TRUE(Shows("Put your army on the field to start the battle."));
    EXPECT_EQ(Controller().CurrentGameScreen(), ScreenGameIdentifier::Inventory);
}

TEST_F(BattleHudButtonsTest, LeavingBattleSetupFreesTheBattleFirstThenGoesWhereTheModeCameFrom) {
    struct Case {
        BattleMode Mode;
        // No page means that the mode has no menu page to go back to and the game screen stays.
        std::optional<Client::PageIdentifier> Page;
    };
    for (const Case& c : {Case{BattleMode::Campaign, Client::PageIdentifier::Main},
                          Case{BattleMode::Replay, Client::PageIdentifier::Main},
                          Case{BattleMode::TestBattle, Client::PageIdentifier::Main},
                          Case{BattleMode::Missions, Client::PageIdentifier::Territory},
                          Case{BattleMode::MissionsHard, Client::PageIdentifier::Territory},
                          Case{BattleMode::Library, Client::PageIdentifier::Territory},
                          Case{BattleMode::None, std::nullopt}, Case{BattleMode::EditorSimulation, std::nullopt}}) {
        // An earlier case may have left for the menu, so each pass returns to battle setup and
        // clears the calls. interrupted_ counts on through the loop, hence the comparison with its
        // former value plus one.
        Controller().SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
        calls_.clear();
        const int32_t interrupted = interrupted_;
        battleService_->Mode = c.Mode;
        Client::UIButtonReturnFromBattleSettings::Return();
        EXPECT_EQ(interrupted_, interrupted + 1);
        EXPECT_EQ(calls_, std::vector<std::string>{"FreeResources"});
        if (c.Page) {
            EXPECT_EQ(Controller().CurrentScreen(), Client::ScreenIdentifier::Menu) << static_cast<int>(c.Mode);
            EXPECT_EQ(Controller().CurrentPage(), *c.Page) << static_cast<int>(c.Mode);
        } else {
            EXPECT_EQ(Controller().CurrentScreen(), Client::ScreenIdentifier::Game) << static_cast<int>(c.Mode);
        }
    }
    battleService_->Mode = BattleMode::BrambleSiege;
    // This mode has no way back and throws, unlike None and EditorSimulation, which free the
    // battle and stay where they are.
    EXPECT_THROW(Client::UIButtonReturnFromBattleSettings::Return(), Ember::ArgumentOutOfRangeException);
}

TEST_F(BattleHudButtonsTest, LeavingABossBattleRefreshesTheBossScreen) {
    battleService_->Mode = BattleMode::HonorHunt;
    Client::UIButtonReturnFromBattleSettings::Return();
    EXPECT_EQ(Controller().CurrentScreen(), Client::ScreenIdentifier::HonorHunt);
    auto* screen = dynamic_cast<ScreenTests::UIScreenHonorHuntTest*>(Controller().GetActiveScreen().get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->refreshes, 1);
}

TEST_F(BattleHudButtonsTest, TheLeaveButtonAlsoTellsTheBusUnlessItsEventsAreOff) {
    Show("Settings");
    auto back = View<Client::UIButtonReturnFromBattleSettings>("Settings/Back");
    back->PerformNormalClick();
    EXPECT_EQ(returned_, 1);
    // With its events off the button still leaves and still counts as an interruption, which
    // brings interrupted_ to 2, but returned_ stays at 1.
    back->SendEvents = false;
    back->PerformNormalClick();
    EXPECT_EQ(returned_, 1);
    EXPECT_EQ(interrupted_, 2);
}

TEST_F(BattleHudButtonsTest, RestartSetsTheSameBattleUpAgainByModeAfterFreeingIt) {
    // The difficulty comes from the modes object and not from the battle mode: Missions and
    // MissionsHard both select with Hard here. The call is recorded with the enum's number, so the
    // expected text is built the same way.
    modes_->Difficulty = Meta::Modes::MissionsDifficultyMode::Hard;
    struct Case {
        BattleMode Mode;
        std::vector<std::string> Calls;
    };
    const std::string hard = "SelectMission " + std::to_string(static_cast<int32_t>(Meta::Modes::MissionsDifficultyMode::Hard));
    for (const Case& c : {Case{BattleMode::Campaign, {"FreeResources", "SetupArmies"}},
                          Case{BattleMode::Replay, {"FreeResources", "SetupArmies"}},
                          Case{BattleMode::TestBattle, {"FreeResources", "SetupArmies"}},
                          Case{BattleMode::Missions, {"FreeResources", hard}},
                          Case{BattleMode::MissionsHard, {"FreeResources", hard}},
                          Case{BattleMode::Arena, {"FreeResources", "SetupLastContext"}},
                          Case{BattleMode::HonorHunt, {"FreeResources", "SetupForBattle 0 1"}},
                          Case{BattleMode::Library, {"FreeResources", "StartCurrentLevel"}},
                          Case{BattleMode::None, {"FreeResources"}},
                          Case{BattleMode::EditorSimulation, {"FreeResources"}}}) {
        // Whole lists are compared, so FreeResources has to come first and nothing may follow the
        // set-up call.
        calls_.clear();
        battleService_->Mode = c.Mode;
        Client::UIButtonReturnToBattleSettings::Return();
        EXPECT_EQ(calls_, c.Calls) << static_cast<int>(c.Mode);
    }
    battleService_->Mode = BattleMode::TournamentPvP;
    EXPECT_THROW(Client::UIButtonReturnToBattleSettings::Return(), Ember::ArgumentOutOfRangeException);
}

TEST_F(BattleHudButtonsTest, PauseOpensThePopupOnlyWhileEnemiesRemainAlsoFromTheBackKey) {
    // Counts the activations recorded so far, with or without a namespace in the name. The record
    // is not cleared in between, so the expected number grows from 1 to 2.
    auto popups = [] {
        int count = 0;
        for (const auto& activation : Client::UIManager::Instance()->Activations()) {
            if (activation.PopupName == "UIPopupPause" || activation.PopupName.find("UIPopupPause") != std::string::npos) {
                ++count;
            }
        }
        return count;
    };
    battleService_->Enemies = 0;
    Client::UIButtonPause::PauseBattle();
    EXPECT_EQ(popups(), 0);
    battleService_->Enemies = 2;
    battleService_->WarRunning = true;
    Show("Fight");
    View<Client::UIButtonPause>("Fight/Pause")->PerformNormalClick();
    EXPECT_EQ(popups(), 1);
    // The first call fetches the function behind the back key, the second runs it.
    Client::BattleHudSeams::PauseBattle()();
    EXPECT_EQ(popups(), 2);
}

TEST_F(BattleHudButtonsTest, OnlyASpreadingPinchWiderThanTheThresholdSwitchesToTheInventory) {
    struct Case {
        float Zoom;
        float Threshold;
        bool Switches;
    };
    // The cases fit a zoom greater than the size of the threshold, whatever its sign: 0.2 passes
    // -0.1 but not 0.3, and 0.05 does not pass -0.1. A plain comparison with -0.1 would switch at
    // rest, since 0 is greater.
    for (const Case& c : {Case{0.0f, -0.1f, false}, Case{0.05f, -0.1f, false}, Case{0.2f, -0.1f, true},
                          Case{-0.2f, -0.1f, false}, Case{0.2f, 0.3f, false}, Case{0.0f, 0.0f, false}}) {
        EXPECT_EQ(Client::UIButtonInventory::IsSwitchingZoom(c.Zoom, c.Threshold), c.Switches) << c.Zoom << " " << c.Threshold;
    }
}

TEST_F(BattleHudButtonsTest, IdleFramesWithTheDefaultThresholdStayOnBattleSetupAndAClickSwitches) {
    auto zoom = std::make_shared<Client::ZoomService>();
    // The service is registered before the button is shown and updated by hand before each frame,
    // so that the idle frames run with a current zoom reading.
    Client::ServiceLocator::Instance().Register<Client::ZoomService>(zoom);
    zoom->Initialize(Client::ServiceLocator::Instance());
    Controller().SwitchScreenToGame(ScreenGameIdentifier::BattleSettings);
    Show("Inventory");
    for (int i = 0; i < 5; ++i) {
        zoom->UpdateService();
        RunFrames(1);
    }
    EXPECT_EQ(Controller().CurrentGameScreen(), ScreenGameIdentifier::BattleSettings);
    View<Client::UIButtonInventory>("Inventory")->PerformNormalClick();
    EXPECT_EQ(Controller().CurrentGameScreen(), ScreenGameIdentifier::Inventory);
}

}  // namespace
}  // namespace ScreenTests
