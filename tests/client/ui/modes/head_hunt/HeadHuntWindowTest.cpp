// The head-hunt window over the device's meta: the two cards' looks per level, reward and
// ribbon, the reset countdown, the visit on opening, the buttons, and the missions client as
// the battle's finisher and report starter.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <stdexcept>
#include <memory>
#include <string>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "battle/kernel/BattleResult.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "client/core/ServiceBus.h"
#include "client/util/Localization.h"
#include "../../../battle/support/FakeBattleService.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InventoryPanelView.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/head_hunt/MissionsManager2Client.h"
#include "client/ui/modes/head_hunt/UIWindowHeadHunt2.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/progression/ContentManager.h"
#include "platform/ui/Label.h"
#include "records/modes/MissionsManagerSaveData2.h"

namespace HeadHuntTests {
namespace {


using Client::HeadHunt::MissionsManager2Client;
using Client::HeadHunt::UIHeadHuntDifficulty2;
using Client::HeadHunt::UIWindowHeadHunt2;
using Meta::Modes::BattleMode;
using Meta::Modes::MissionsDifficultyMode;
using Meta::Managers::SaveData::Missions2::MissionsManagerSaveData2;

// Normal: one set of ten levels, a hard reward on level 10 only, with a ribbon. Hard: one set of
// two levels without a hard reward and without a ribbon.
std::string LevelSets() {
    return R"({
  "hh_normal_ten": {"Key": "hh_normal_ten", "ModeId": "normal", "Title": "hh_normal_valley_title", "Duration": 86400,
    "CounterId": "hh_normal_counter", "MinCounter": 0, "MaxCounter": 999, "Background": "hh_background_valley",
    "RibbonTitle": "hh_normal_ribbon", "RibbonColor": "color_ember", "LocationTemplateId": "location_ember_valley"},
  "hh_hard_two": {"Key": "hh_hard_two", "ModeId": "hard", "Title": "hh_hard_gorge_title", "Duration": 172800,
    "CounterId": "hh_hard_counter", "MinCounter": 0, "MaxCounter": 999, "Background": "hh_background_gorge",
    "RibbonTitle": "", "RibbonColor": "color_ash", "LocationTemplateId": "location_ash_gorge"}
})";
}

std::string Levels() {
    std::string rows = "{";
    // Level i pays 100 + i gold, so each level can be told by its reward: level 4 pays 104 and
    // level 10 pays 110. Only level 10 has crystals, 7 of them. The comma that ends each row is
    // needed, because the two hard levels are appended after the loop.
    for (int i = 1; i <= 10; ++i) {
        rows += "\"n" + std::to_string(i) + "\": {\"Key\": \"n" + std::to_string(i) +
                "\", \"LevelSetId\": \"hh_normal_ten\", \"LocationId\": \"location_ember_valley\", \"Order\": " +
                std::to_string(i) + ", \"Power\": 600, \"SoftReward\": " + std::to_string(100 + i) +
                ", \"HardReward\": " + (i == 10 ? "7" : "0") + ", \"FormationKey\": \"HHLevel1\"},";
    }
    rows += R"("h1": {"Key": "h1", "LevelSetId": "hh_hard_two", "LocationId": "location_ash_gorge", "Order": 1,
    "Power": 900, "SoftReward": 200, "HardReward": 0, "FormationKey": "HHLevel1"},
  "h2": {"Key": "h2", "LevelSetId": "hh_hard_two", "LocationId": "location_ash_gorge", "Order": 2,
    "Power": 900, "SoftReward": 260, "HardReward": 0, "FormationKey": "HHLevel1"}})";
    return rows;
}

// The fixture puts recorders in place of the currency fly-in and the screen switch, and registers
// a real missions client whose battle context is built here. A test can then follow a click up to
// the battle without starting one.
class HeadHuntTest : public ScreenTests::ScreensFixture {
protected:
    // The tables are set in the constructor, which runs before SetUp, so the base fixture already
    // finds them when it builds the meta.
    HeadHuntTest() {
        config_.SetTable("headHunt2LevelSet", LevelSets());
        config_.SetTable("headHunt2Level", Levels());
    }
    void SetUp() override {
        ScreensFixture::SetUp();
        Client::HeadHunt::RegisterHeadHuntTypes();
        // Install returns what was there before. Both earlier objects are kept and put back in
        // TearDown, or the recorders would leak into later tests.
        previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
        previousSwitch_ = Client::GameScreenSwitch::Install(switch_);
        auto client = std::make_shared<MissionsManager2Client>();
        // The factory gets the client as an argument and captures nothing, so the client doesn't
        // hold itself alive through its own factory. The context names the client as finisher,
        // which is what ties the end of the battle back to it.
        client->SetContextFactory([](std::shared_ptr<MissionsManager2Client> self, MissionsDifficultyMode difficulty) {
            auto context = std::make_shared<Battle::BattleContext>();
            context->Mode = difficulty == MissionsDifficultyMode::Normal ? BattleMode::Missions : BattleMode::MissionsHard;
            context->BattleServiceFinisher = self;
            return context;
        });
        meta_->Register<MissionsManager2Client>(client);
        const auto* alias = Get<Model::Configs::IConfigManager>().Alias();
        // The mode is unlocked before its system is initialised, so the missions start with their
        // content already open.
        Get<Meta::Managers::ContentManager>().Unlock(*alias->ContentHeadhuntIdRef());
        Missions().InitializeSystem();
        RunFrames(1);
    }
    void TearDown() override {
        // The doubles are taken out in reverse order of installing, while the base fixture is
        // still standing.
        Client::GameScreenSwitch::Install(previousSwitch_);
        Client::ICurrencyFlyIn::Install(previousFlyIn_);
        ScreensFixture::TearDown();
    }

    Meta::Managers::Missions2::MissionsManager2& Missions() { return Get<Meta::Managers::Missions2::MissionsManager2>(); }
    MissionsManager2Client& Client() { return Get<MissionsManager2Client>(); }
    // This is a reference into the save itself. A write through it takes effect without a command,
    // so nothing of it shows in the journal, and an open window isn't told.
    Meta::Managers::SaveData::Missions2::MissionsManagerSaveDataDifficulty2& Entry(const char* key) {
        return Section<MissionsManagerSaveData2>().Missions.Item(key);
    }
    UIWindowHeadHunt2& Open() {
        Client::UIManager::Instance()->ActivateWindow<UIWindowHeadHunt2>(
            std::make_shared<Client::HeadHunt::UISetupWindowHeadHunt2>(), Client::ActivationSettings(false));
        RunFrames(3);
        auto window = Client::UIManager::Instance()->FindWindow<UIWindowHeadHunt2>();
        // An ASSERT can't be used in a function that returns a value, so a missing window throws
        // and ends the test here. The reference returned doesn't keep the window alive and is good
        // only until it closes.
        if (!window) throw std::runtime_error("the head-hunt window did not open");
        return *window;
    }
    static std::string Text(UIHeadHuntDifficulty2& card, const std::string& path) {
        auto label = UiTests::NodeAt(*card.Node(), path).GetComponent<Platform::Label>();
        // A node without a label reads as an empty text, so a wrong path to a plain node shows up
        // as a failed comparison and not as a crash.
        return label ? label->Text() : std::string();
    }
    static bool Shown(UIHeadHuntDifficulty2& card, const std::string& path) {
        // A part counts as shown only when all its parents are too: with the Available block
        // hidden, its ribbon is reported hidden whatever its own flag says.
        return UiTests::NodeAt(*card.Node(), path).ActiveInHierarchy();
    }

    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
    std::shared_ptr<Client::RecordingGameScreenSwitch> switch_ = std::make_shared<Client::RecordingGameScreenSwitch>();

private:
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
    std::shared_ptr<Client::IGameScreenSwitch> previousSwitch_;
};

TEST_F(HeadHuntTest, CardsFollowTheLevelWithinTheSet) {
    struct Case {
        int32_t level;
        bool available;
        std::string levels;
        bool hard;
    };
    // The first level, the last one, and one past the end. The set has ten levels, so level 11 has
    // nothing to show and the card turns to its unavailable look.
    const Case cases[] = {{1, true, "1/10", false}, {10, true, "10/10", true}, {11, false, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The level is written before the window opens, since the card reads it while it is being
        // shown.
        Entry("Normal").CurrentLevel = c.level;
        auto& window = Open();
        auto& card = *window.NormalCard();
        EXPECT_EQ(Shown(card, "Available"), c.available);
        EXPECT_EQ(Shown(card, "NotAvailable"), !c.available);
        // The texts belong to the Available block, so they are compared only when that block is
        // shown. At level 11 there is no reward to expect.
        if (c.available) {
            EXPECT_EQ(Text(card, "Available/Levels"), c.levels);
            EXPECT_TRUE(Shown(card, "Available/RewardSoft"));
            EXPECT_EQ(Text(card, "Available/RewardSoft/Text"), std::to_string(100 + c.level));
            EXPECT_EQ(Shown(card, "Available/RewardHard"), c.hard);
            if (c.hard) {
                EXPECT_EQ(Text(card, "Available/RewardHard/Text"), "7");
            }
            EXPECT_TRUE(Shown(card, "Available/Ribbon"));
        }
        // The window is closed and given two frames to go, so that each case gets a showing of its
        // own with the new level.
        window.Close();
        RunFrames(2);
    }
}

TEST_F(HeadHuntTest, AnEmptyRibbonTitleHidesTheRibbonAndASetWithoutCrystalsShowsOnlyGold) {
    // The hard entry is left as a fresh player has it, on the first of two levels. That level, h1,
    // pays 200 gold and no crystals.
    auto& card = *Open().HardCard();
    EXPECT_TRUE(Shown(card, "Available"));
    EXPECT_EQ(Text(card, "Available/Levels"), "1/2");
    EXPECT_FALSE(Shown(card, "Available/Ribbon"));
    EXPECT_TRUE(Shown(card, "Available/RewardSoft"));
    EXPECT_EQ(Text(card, "Available/RewardSoft/Text"), "200");
    EXPECT_FALSE(Shown(card, "Available/RewardHard"));
}

TEST_F(HeadHuntTest, TheTimerStopsOnceTheResetTimeHasPassed) {
    // The reset lies 90 seconds ahead and the test moves in steps of 60. The first step leaves
    // about 30 seconds, the second passes the reset by about 30, and the third goes a minute
    // further.
    Entry("Normal").ResetTimeTs = static_cast<int32_t>(cloud_->Timestamp() + 90);
    auto& card = *Open().NormalCard();
    ASSERT_TRUE(Shown(card, "Available/Timer"));
    const std::string first = Text(card, "Available/Timer/Text");
    EXPECT_FALSE(first.empty());
    RunFrames(1, 60.0);
    // The server clock is brought up to date after the long frame and before the short ones, so
    // the countdown redraws from the new time.
    cloud_->UpdateManager();
    RunFrames(31);
    EXPECT_NE(Text(card, "Available/Timer/Text"), first);
    RunFrames(1, 60.0);
    cloud_->UpdateManager();
    RunFrames(31);
    // This is the text once the reset has passed. Another minute must leave it as it is, so the
    // countdown neither goes below zero nor starts over.
    const std::string after = Text(card, "Available/Timer/Text");
    RunFrames(1, 60.0);
    cloud_->UpdateManager();
    RunFrames(31);
    EXPECT_EQ(Text(card, "Available/Timer/Text"), after);
}

TEST_F(HeadHuntTest, OpeningVisitsTheModeAndMarksTheResetVisitedOnce) {
    const size_t before = JournalSize();
    auto& window = Open();
    const auto names = JournalNames(before);
    EXPECT_NE(std::find(names.begin(), names.end(), "Missions2VisitOnResetCommand"), names.end());
    const auto* alias = Get<Model::Configs::IConfigManager>().Alias();
    EXPECT_TRUE(Get<Meta::Managers::ContentManager>().IsVisited(*alias->ContentHeadhuntIdRef()));
    EXPECT_TRUE(Missions().IsVisitedOnResetTimer());
    window.Close();
    RunFrames(2);
    // A fresh mark, so the second opening is judged by its own commands. The reset was marked
    // visited by the first one, and no visit may be sent again.
    const size_t again = JournalSize();
    Open();
    const auto later = JournalNames(again);
    EXPECT_EQ(std::find(later.begin(), later.end(), "Missions2VisitOnResetCommand"), later.end());
}

TEST_F(HeadHuntTest, StartPlaysBothCardsPendingRewardsFromTheirEmitSources) {
    auto& window = Open();
    // Opening alone plays both placements, the normal card's first. Each comes with its own card's
    // source, so the coins can't fly out of the wrong card.
    ASSERT_EQ(flyIn_->Calls.size(), 2U);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Missions().MissionsNormalPlacement);
    EXPECT_EQ(flyIn_->Calls[0].EmitSource, window.NormalCard()->DelayedRewardEmitSource());
    EXPECT_EQ(flyIn_->Calls[1].Placement, Missions().MissionsHardPlacement);
    EXPECT_EQ(flyIn_->Calls[1].EmitSource, window.HardCard()->DelayedRewardEmitSource());
}

TEST_F(HeadHuntTest, TheBattleButtonHandsTheMissionToTheBattleAndCloses) {
    auto& window = Open();
    window.HardCard()->ButtonBattleClicked();
    RunFrames(2);
    EXPECT_EQ(Client().CurrentDifficultyMode(), MissionsDifficultyMode::Hard);
    // The fake battle service keeps the contexts it is given, so the test can look at what the
    // click handed over.
    ASSERT_EQ(battle_->Contexts.size(), 1U);
    ASSERT_NE(battle_->Contexts[0], nullptr);
    EXPECT_EQ(battle_->Contexts[0]->Mode, BattleMode::MissionsHard);
    // The addresses are compared because it has to be the registered client itself: that object
    // holds the chosen difficulty and the level of the run.
    EXPECT_EQ(battle_->Contexts[0]->BattleServiceFinisher.get(), &Client());
    EXPECT_EQ(switch_->Switches, 1);
    EXPECT_EQ(Client::UIManager::Instance()->FindWindow<UIWindowHeadHunt2>(), nullptr);
}

TEST_F(HeadHuntTest, TheInfoButtonDescribesItsDifficulty) {
    auto& window = Open();
    for (auto card : {window.NormalCard(), window.HardCard()}) {
        card->ButtonInfoClicked();
        EXPECT_TRUE(Shown(*card, "Info"));
        // The expected text goes through the same localisation lookup as the card, so rewording a
        // description doesn't break the test, while mixing up the two keys does.
        EXPECT_EQ(Text(*card, "Info/Text"), Client::Localization::Get(card->Mode() == MissionsDifficultyMode::Hard
                                                                          ? "HeadHunt_desc_Hard"
                                                                          : "HeadHunt_desc_Normal"));
    }
}

TEST_F(HeadHuntTest, TheClientReportsItsModeAndRewardsTheLevelFixedAtTheWarStart) {
    Client().SetCurrentDifficultyMode(MissionsDifficultyMode::Normal);
    EXPECT_EQ(Client().GetMode(), BattleMode::Missions);
    Client().SetCurrentDifficultyMode(MissionsDifficultyMode::Hard);
    EXPECT_EQ(Client().GetMode(), BattleMode::MissionsHard);

    // The level is 2 when the war starts and is set to 1 right after. The two values differ so the
    // command shows which one it used: TargetLevel comes out as 2, the level fixed at the start.
    Entry("Hard").CurrentLevel = 2;
    // The mode has to be set before the event is published, because the client looks at the
    // running battle's mode to decide whether the war is one of its own.
    battle_->Mode = BattleMode::MissionsHard;
    Client::ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
    Entry("Hard").CurrentLevel = 1;
    Battle::BattleContext context;
    context.Mode = BattleMode::MissionsHard;
    context.MoneyRewardFromBattle = 35;
    Battle::BattleResult result;
    result.IsCancelled = true;
    const size_t before = JournalSize();
    auto rewards = Client().CreateRewardsAsync(context, result);
    // The rewards come back as a pending result, so it is run to its end before the journal is
    // read.
    RunUntilDone(rewards);
    EXPECT_EQ(JournalNames(before), std::vector<std::string>{"Missions2CreateRewardsCommand"});
    const auto data = boost::json::parse(FirstCommandData("Missions2CreateRewardsCommand"));
    EXPECT_TRUE(data.at("IsCancelled").as_bool());
    EXPECT_FALSE(data.at("IsPlayerWin").as_bool());
    EXPECT_EQ(data.at("CoinsForKills").as_int64(), 35);
    EXPECT_EQ(data.at("TargetLevel").as_int64(), 2);

    // Another mode's war leaves the level alone.
    battle_->Mode = BattleMode::Campaign;
    // The save stands at level 1 by now, so a client that took the level from this war would
    // report 1. It stays at 2.
    Client::ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted{});
    EXPECT_EQ(Client().RunLevel(), 2);

    Battle::BattleReportSessionMeta meta(BattleMode::MissionsHard);
    Client().EnrichEnemyMeta(meta);
    EXPECT_EQ(meta.MissionsDifficultyMode, MissionsDifficultyMode::Hard);
    // The report takes the level now in the save, 1, and not the 2 fixed for the run.
    EXPECT_EQ(meta.CampaignLevel, 1);
    context.SetEnemyHeroLevel(9);
    Client().ContextChangedEnemy(meta, context);
    EXPECT_EQ(meta.HeroLevel, 9);
}

}  // namespace
}  // namespace HeadHuntTests
