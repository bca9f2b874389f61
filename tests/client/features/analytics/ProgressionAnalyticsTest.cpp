// The battle pass, glory road and quest reports over the bundled tables: event in, JSON text out.

#include "client/features/analytics/ProgressionAnalytics.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/features/analytics/EconomyAnalytics.h"
#include "client/features/analytics/AnalyticsSubscriptions.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIOverlayBase.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/PlayerFormationConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "config/economy/ExpeditionTaskConfig.h"
#include "config/economy/HeroCollectionTaskConfig.h"
#include "config/economy/BattlepassLevelsConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/GloryRoadConfig.h"
#include "config/economy/QuestConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/army/FormationEvents.h"
#include "meta/army/HeroCollectionEvents.h"
#include "meta/army/HeroEvents.h"
#include "meta/economy/IChestService.h"
#include "meta/modes/ExpeditionEvents.h"
#include "meta/modes/MissionsEvents.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/GloryRoadEvents.h"
#include "meta/progression/QuestEvents.h"
#include "meta/progression/RaceEvents.h"
#include "meta/progression/RouletteEvents.h"
#include "platform/resources/ResourceTypes.h"
#include "records/economy/ChestEvents.h"
#include "services/ServiceLocatorCore.h"

namespace Client::Testing {
// Stands in for the glory road window, which comes with its own screen.
class GloryRoadFixtureWindow final : public UIOverlayWindowBase {
public:
    void HandleBack() override {}
    // The window has no serialized fields, so one empty table, built on first use, serves every
    // instance.
    static const Platform::SerializedMembers<GloryRoadFixtureWindow>& Serialized() {
        static const Platform::SerializedMembers<GloryRoadFixtureWindow> members{};
        return members;
    }
};
}  // namespace Client::Testing

// Gives the class the type name under which the analytics know the glory road window: the window
// table has a row for it, and OnWindowActivatedForGloryRoad reacts to the same text.
EMBER_TYPE_NAME(Client::Testing::GloryRoadFixtureWindow, "UIWindowGloryRoad")

namespace Client {
namespace {

using namespace Meta::BusEvents;
using namespace Meta::BusEvents::BattlePass;
using namespace Meta::Managers;

// Levels by experience: one level per 100 points.
struct FixedProgression final : Analytics::IAnalyticsProgression {
    // Integer division drops the rest: 120 gives level 1, 350 gives level 3 and 99 gives level 0.
    // The pass type plays no part.
    int32_t BattlePassLevelByExperience(const Model::Configs::BattlepassTypeConfig&, int32_t experience) const override {
        return experience / 100;
    }
    int32_t BattlePassCurrentLevel(const Model::Configs::BattlepassTypeConfig& type) const override {
        // Throws for a pass without an entry, so a test has to fill CurrentExperience for each
        // pass whose level is read.
        return CurrentExperience.at(type.Key()) / 100;
    }
    int32_t GloryRoadMaxReachedExperience() const override { return MaxPower; }
    std::vector<std::string> ActiveQuestIds() const override { return Active; }
    RaceReading Race(const std::string& raceId) const override {
        const auto& row = Races.at(raceId);  // a race without a row throws
        return {row.first, row.second};
    }
    // Like Race(), this throws for an unknown id, which a test below uses to break off the
    // progress bars.
    int32_t RacePoints(const std::string& raceId) const override { return Points.at(raceId); }
    int32_t CurrentCampaignLevel() const override { return CampaignLevel; }
    std::vector<std::string> SavedFormationKeys() const override { return Formations; }
    int32_t ExpeditionGlobalLevel() const override { return GlobalLevel; }
    int32_t ExpeditionFactionProgress(const Model::Configs::ExpeditionFactionConfig& faction) const override {
        // The 6 comes back as the "balance" of the expedition progress bar; every other faction
        // has made no progress.
        return faction.Key() == "ember" ? 6 : 0;
    }
    // The hero takes a quarter off every task.
    int64_t ExpeditionRunDuration(const Model::Configs::ExpeditionTaskConfig& task,
                                  const Model::Configs::HeroConfig&) const override {
        // Multiplies before dividing, because 3 / 4 on its own is 0 in integers. A task of 1800
        // seconds takes 1350.
        return task.DurationSec() * 3 / 4;
    }

    // One level for all heroes; a test changes it between events to move from one collection task
    // to another.
    int32_t HeroLevel(const Model::Configs::HeroConfig&) const override { return HeroLevelValue; }
    std::vector<Model::Configs::HeroCollectionTaskConfig*> CollectionTasks(const std::string& collection) const override {
        // An unknown collection gives an empty list and does not throw, unlike the races above.
        return Tasks.count(collection) ? Tasks.at(collection) : std::vector<Model::Configs::HeroCollectionTaskConfig*>{};
    }
    // This and the next two methods return different constants, 1, 2 and 3, so the expected text
    // shows which of them a number came from.
    int32_t CollectionTasksCompleted(const std::string&) const override { return 1; }
    int32_t TaskProgress(const std::string&) const override { return 2; }
    int32_t TaskProgressTarget(const std::string&) const override { return 3; }

    int32_t HeroLevelValue = 0;
    std::map<std::string, std::vector<Model::Configs::HeroCollectionTaskConfig*>> Tasks;
    int32_t GlobalLevel = 0;
    int32_t CampaignLevel = 0;
    std::vector<std::string> Formations;
    std::map<std::string, std::pair<std::string, int32_t>> Races;
    std::map<std::string, int32_t> Points;
    std::map<std::string, int32_t> CurrentExperience;
    int32_t MaxPower = 0;
    std::vector<std::string> Active;
};

// Has no current roulette until a test sets Key. Without one the reports carry a null "season_id".
struct FixedRoulette final : Analytics::IAnalyticsRoulette {
    std::optional<std::string> CurrentRouletteKey() const override { return Key; }
    std::string RewardCaptionAt(int32_t) const override { return {}; }
    std::optional<std::string> Key;
};

// Offers the same two cards to every faction.
struct TwoCardChest final : Meta::Economy::IChestService {
    Model::Configs::CurrencyPrice GetPickPrice(int32_t, const Meta::Economy::LuckyCardMeta&) override { return {}; }
    // One card comes without a currency and one costs 20 gems. The price does not reach the
    // report, which lists the two card ids.
    std::vector<Meta::Economy::ChestDropSet> GetDropSet(const Meta::Economy::LuckyCardMeta&) override {
        return {Meta::Economy::ChestDropSet("archer_3", std::nullopt, 0),
                Meta::Economy::ChestDropSet("footman_2", std::string("gems"), 20)};
    }
};

// Runs the progression handlers over the bundled config tables, with the player's progress and the
// roulette replaced by settable objects. A test calls Handlers() to subscribe, fills progression_,
// publishes events and compares the full list of reports, so an extra report or a changed order
// fails as well.
class ProgressionAnalyticsTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // Builds a shared pointer that owns nothing: the empty owner means that releasing it does
        // not delete the manager. config_ stays the owner and has to outlive each use through the
        // locator.
        locator_.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()));
        locator_.Register<CurrencyAlias>();
        // The locator and the fixture share one object, so values that a test sets after this
        // point are seen by the handlers.
        locator_.Register<Analytics::IAnalyticsProgression>(
            std::static_pointer_cast<Analytics::IAnalyticsProgression>(progression_));
        locator_.Register<Analytics::IAnalyticsRoulette>(std::static_pointer_cast<Analytics::IAnalyticsRoulette>(roulette_));
        // A loaded game and a screen source are both set, and the progress bars then carry
        // "screen":"Main".
        AnalyticsManager::Instance()->SetGameLoaded(true);
        AnalyticsManager::Instance()->SetScreenSource([] { return std::string("Main"); });
    }
    void TearDown() override {
        // The handlers refer to the manager and to locator_, so they go before the sources are
        // cleared and the base fixture is torn down.
        handlers_.reset();
        AnalyticsManager::Instance()->SetScreenSource(nullptr);
        AnalyticsManager::Instance()->SetGameLoaded(false);
        AnalyticsFixture::TearDown();
    }
    // Builds fresh handlers and subscribes every group at once, so a test also notices when an
    // event is picked up by a group that should ignore it. A second call replaces the first set.
    Analytics::ProgressionAnalytics& Handlers() {
        handlers_ = std::make_unique<Analytics::ProgressionAnalytics>(*AnalyticsManager::Instance(), locator_);
        handlers_->SubscribeBattlePass();
        handlers_->SubscribeGloryRoad();
        handlers_->SubscribeQuests();
        handlers_->SubscribeRace();
        handlers_->SubscribeRewardLine();
        handlers_->SubscribeFormations();
        handlers_->SubscribeExpeditions();
        handlers_->SubscribeHeroCollection();
        return *handlers_;
    }
    template <class T>
    void Publish(T event) {
        ServiceBus::Instance().Publish(event);
    }
    const Model::Configs::BattlepassTypeConfig* Pass(const std::string& key) {
        return config_->BattlepassTypeTable()->Item(key);
    }
    const Model::Configs::QuestConfig* Quest(const std::string& key) { return config_->QuestTable()->Item(key); }

    // Reads the tables in the source tree, so ids, rewards and durations in the expected texts
    // follow that data and change with it. Members are destroyed in reverse order: handlers_ goes
    // first and the config that its events point into goes last.
    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<FixedProgression> progression_ = std::make_shared<FixedProgression>();
    std::shared_ptr<FixedRoulette> roulette_ = std::make_shared<FixedRoulette>();
    std::unique_ptr<Analytics::ProgressionAnalytics> handlers_;
};

TEST_F(ProgressionAnalyticsTest, QuestRewardTextIsLowerCasedAsAWhole) {
    Model::Configs::QuestConfig quest;
    quest.SetRewardSoft(250);
    quest.SetRewardHard(0);
    quest.SetRewardBattlepass(3);
    // The three parts are soft, hard and battle pass. A reward of zero is still written, as
    // "crystals_0".
    EXPECT_EQ(Analytics::FormatQuestReward(quest, "Coins", "Crystals"), "coins_250/crystals_0/battlepass_3");
}

TEST_F(ProgressionAnalyticsTest, BattlePassReportsOneLevelUpPerChangeThatMovesTheLevel) {
    Handlers();
    // Each value equals the experience its event ends on. The season pass goes from 120, level 1,
    // to 350, level 3; the arena pass goes from 110 to 150 and stays on level 1.
    progression_->CurrentExperience = {{"season_pass", 350}, {"arena_pass", 150}};
    Publish(EventBattlePassExperienceChanged(Pass("season_pass"), 120, 350));  // two levels: one report
    Publish(EventBattlePassExperienceChanged(Pass("arena_pass"), 110, 150));   // inside a level: none
    // The reward id in the report is the reward named by the level's row, not the key of the row.
    Publish(EventBattlePassRewardGathered(Pass("arena_pass"),
                                          config_->BattlepassLevelsTable()->Item("battlepass_season_1_free_1"), 1,
                                          false));
    Publish(EventBattlePassPageOpened(Pass("season_pass")));
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             R"(battle_pass {"action":"level_up","bp_type":"season_pass"})",
                             R"(battle_pass {"action":"get_reward","bp_type":"arena_pass","reward_id":"reward_gold_small"})",
                             R"(battle_pass {"action":"open","bp_type":"season_pass"})"}));
}

TEST_F(ProgressionAnalyticsTest, GloryRoadCarriesTheBestPowerAndTheRewardOnlyWhenGathered) {
    Handlers();
    // The gathered event and the window opening carry no power, so their "max_power" is read from
    // the progression.
    progression_->MaxPower = 1800;
    Publish(EventGloryRoadMaxExperienceChanged(1800));
    Publish(EventGloryRoadRewardGathered(config_->GloryRoadTable()->Item("glory_road_2"), 2));
    handlers_->OnWindowActivatedForGloryRoad("UIWindowGloryRoad");
    // A different window type produces no report, which the list of three below confirms.
    handlers_->OnWindowActivatedForGloryRoad("UIWindowBank");
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             R"(glory_path {"action":"new_record","max_power":1800})",
                             R"(glory_path {"action":"get_reward","max_power":1800,"reward_id":"chest_troops_small"})",
                             R"(glory_path {"action":"open","max_power":1800})"}));
}

TEST_F(ProgressionAnalyticsTest, OpeningTheGloryRoadReportsItsOpenBeforeTheWindowOpen) {
    Platform::ResourceTypes::Register<Testing::GloryRoadFixtureWindow>();
    // A fresh UI manager is installed before the feature is registered, so the analytics listen to
    // the same manager that raises the activation below.
    const auto previous = UIManager::Install(std::make_shared<UIManager>());
    auto& manager = *AnalyticsManager::Instance();
    // Handing over the fixture's locator makes the feature read progression_. Handlers() is not
    // called here, because the feature brings its own subscriptions.
    Analytics::RegisterAnalyticsFeature(manager, &locator_);
    manager.Initialize();
    // Set after Initialize, yet reported as 40: the power is read when the window opens, not when
    // the subscription is made.
    progression_->MaxPower = 40;
    auto window = std::make_shared<Testing::GloryRoadFixtureWindow>();
    // Raised without metadata. The window_open report can still name the window, because that name
    // is set in the table.
    UIManager::Instance()->OnWindowActivated.Raise(*window, nullptr);
    EXPECT_EQ(Reports(), (std::vector<std::string>{R"(glory_path {"action":"open","max_power":40})",
                                                   R"(window_open {"Name":"gloryRoad"})"}));
    // The first registration received a pointer to locator_, which ends with the fixture, while
    // the manager lives on. Registering again without it and emptying the overlay source and
    // subscriptions undoes this test's setup.
    Analytics::RegisterAnalyticsFeature(manager);
    manager.SetTopOverlaySource(nullptr);
    manager.SetSubscriptions({});
    UIManager::Install(previous);
}

TEST_F(ProgressionAnalyticsTest, QuestsReportTheirRowsRewardTextAndType) {
    Handlers();
    // The middle id has no row in the quest table. It is passed over without ending the loop, so
    // the quest after it is still reported.
    progression_->Active = {"quest_kill_wolves", "no_such_quest", "quest_win_campaign"};
    // Carries no quests itself: the handler asks for the active ids and sends one report for each
    // id it finds.
    Publish(EventDailyQuestRegenerated());
    Publish(EventQuestCriteriaMet(Quest("quest_win_campaign")));
    Publish(EventQuestRewardClaimed(Quest("quest_win_campaign")));
    Publish(EventQuestGoClicked(Quest("quest_kill_wolves")));
    Publish(EventQuestsPageOpened());
    // These fields recur in several reports. The reward text combines the row's amounts with the
    // currency names, and a part of zero is kept, as in "gems_0".
    const std::string winCampaign =
        R"("quest_id":"quest_win_campaign","reward_id":"gold_200/gems_0/battlepass_50","quest_type":"quest_type_daily")";
    const std::string killWolves =
        R"("quest_id":"quest_kill_wolves","reward_id":"gold_150/gems_0/battlepass_40","quest_type":"quest_type_daily")";
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             "quest_available {" + killWolves + "}",
                             "quest_available {" + winCampaign + "}",
                             R"(quest_action {"action":"complete_quest",)" + winCampaign + "}",
                             R"(quest_action {"action":"get_reward",)" + winCampaign + "}",
                             R"(quest_action {"action":"go_to",)" + killWolves + "}",
                             R"(quest_action {"action":"open"})"}));
}

TEST_F(ProgressionAnalyticsTest, RacePointsReportEveryRaceActionThenEveryRaceProgressBar) {
    Handlers();
    // Each entry holds the race's name and its group number, which go out as "name" and
    // "group_number".
    progression_->Races = {{"race_a", {"race_name_a", 2}}, {"race_b", {"race_name_b", 0}}};
    // These totals become "balance", while the points gained, 30 in the event, become "value". For
    // race_a that is 140 and 30.
    progression_->Points = {{"race_a", 140}, {"race_b", 30}};
    Publish(EventRaceAddPoints({"race_a", "race_b"}, Meta::Progression::TroopsAcquireSource::LuckyChest, 30));
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             R"(liveops_races_action {"source":"LuckyChest","value":30,"season_id":"race_a","name":"race_name_a","group_number":2})",
                             R"(liveops_races_action {"source":"LuckyChest","value":30,"season_id":"race_b","name":"race_name_b","group_number":0})",
                             R"(progress_bar {"balance":140,"type":"race","value":30,"item_id":"race_a","screen":"Main"})",
                             R"(progress_bar {"balance":30,"type":"race","value":30,"item_id":"race_b","screen":"Main"})"}));
}

TEST_F(ProgressionAnalyticsTest, ARaceWithoutARowEndsThatEventsRemainingReports) {
    Handlers();
    progression_->Races = {{"race_a", {"race_name_a", 1}}};
    progression_->Points = {{"race_a", 10}};
    // The lookup of "gone" throws and ends the action reports, so the second "race_a" is not
    // reached. The progress bars go through the list on their own and stop at the same id, which
    // leaves one report of each kind.
    Publish(EventRaceAddPoints({"race_a", "gone", "race_a"}, Meta::Progression::TroopsAcquireSource::Shop, 5));
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             R"(liveops_races_action {"source":"Shop","value":5,"season_id":"race_a","name":"race_name_a","group_number":1})",
                             R"(progress_bar {"balance":10,"type":"race","value":5,"item_id":"race_a","screen":"Main"})"}));
}

TEST_F(ProgressionAnalyticsTest, RewardLineProgressBarsByKind) {
    Handlers();
    // Published before Key is set, so its season is null; the next spin reports "roulette_spring".
    // In all four events the first number is the "value" and the second the "balance".
    Publish(EventRouletteSpinsCountChanged(2, 7, "daily_bonus"));
    roulette_->Key = "roulette_spring";
    Publish(EventRouletteSpinsCountChanged(1, 8, "shop"));
    // This kind has no "season_id" field at all, which differs from a roulette that sends the
    // field with null.
    Publish(Missions2::EventMissionsManagerProgressChanged(3, 10, "Normal"));
    // The chapter goes into "season_id", and "item_id" is sent as null.
    Publish(EventBrambleSiegeChapterStarsProgressChanged(4, 12, "chapter_2"));
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             R"(progress_bar {"balance":7,"type":"roulette","value":2,"item_id":"daily_bonus","screen":"Main","season_id":null})",
                             R"(progress_bar {"balance":8,"type":"roulette","value":1,"item_id":"shop","screen":"Main","season_id":"roulette_spring"})",
                             R"(progress_bar {"balance":10,"type":"head_hunt","value":3,"item_id":"Normal","screen":"Main"})",
                             R"(progress_bar {"balance":12,"type":"bramble_siege","value":4,"item_id":null,"screen":"Main","season_id":"chapter_2"})"}));
}

TEST_F(ProgressionAnalyticsTest, NewFormationsReportTheirReasonAndOrder) {
    Handlers();
    const auto* slot = config_->PlayerFormationTable()->Item("formation_2");
    using Meta::Army::FormationAnalyticsData;
    using Meta::Army::FormationUnlockReason;
    // A formation given at the start produces no report. The -1 fills the numbers that a reason
    // does not use: a purchase has just a price, a reached level just the level.
    Publish(EventFormationUnlocked(slot, FormationAnalyticsData(FormationUnlockReason::Initial, -1, -1)));
    Publish(EventFormationUnlocked(slot, FormationAnalyticsData(FormationUnlockReason::Bought, -1, 300)));
    Publish(EventFormationUnlocked(config_->PlayerFormationTable()->Item("formation_1"),
                                   FormationAnalyticsData(FormationUnlockReason::LevelReached, 5, -1)));
    // The unlocked content names no level, so the campaign level is used and appears as
    // "level_reached_7".
    progression_->CampaignLevel = 7;
    // The key without a row is left out and the others are joined in order. The result is the text
    // "0,2", whereas a single formation is reported as a number.
    progression_->Formations = {"formation_0", "no_such_slot", "formation_2"};
    Publish(EventContentUnlocked(config_->ContentTable()->Item("player_formation")));
    // Unlocking the daily quest content adds no report, so the handler reacts to the formation
    // content and not to each unlock.
    Publish(EventContentUnlocked(config_->ContentTable()->Item(config_->Alias()->ContentDailyQuestId().value_or(""))));
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             R"(new_formation {"reason":"hard_currency_300","formation_number":2})",
                             R"(new_formation {"reason":"level_reached_5","formation_number":1})",
                             R"(new_formation {"reason":"level_reached_7","formation_number":"0,2"})"}));
}

TEST_F(ProgressionAnalyticsTest, ExpeditionsReportTheRunTheCardsAndThePick) {
    Handlers();
    // Becomes "expedition_level" in the start, finish and reward reports; the progress bar does
    // not carry it.
    progression_->GlobalLevel = 3;
    const auto* expedition = config_->ExpeditionTable()->Item("expedition_ember_first");
    const auto* hero = config_->HeroTable()->Item("ember_knight");
    const auto* task = config_->ExpeditionTaskTable()->Item("task_scout_short");
    Publish(EventExpeditionStarted(expedition, hero, task));
    // Completing a run sends two reports: the finish, which repeats the run's fields and adds the
    // reward value, then the faction's progress bar.
    Publish(EventExpeditionCompleted(expedition, hero, task));
    TwoCardChest chest;
    // The event takes the address of the local chest, which has to exist until Publish returns.
    // The handler asks it for the offered cards and joins their ids into "rewards".
    Publish(EventExpeditionRewardFactionClaimCall(&chest, Meta::Economy::LuckyCardMeta(std::string("ember"))));
    Publish(EventExpeditionRewardFactionSelected(config_->ExpeditionFactionTable()->Item("ember"), "archer_3", 0));
    // The duration is the hero's shortened run time from ExpeditionRunDuration, not the length in
    // the task's row.
    const std::string run =
        R"("expedition_level":3,"race":"ember","duration":1350,"hero_name":"ember_knight","expedition_id":"expedition_ember_first")";
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             "expedition_start {" + run + "}",
                             "expedition_finish {" + run + R"(,"reward_value":100})",
                             R"(expedition_progress_bar {"race":"ember","balance":6,"duration":1350,"expedition_id":"expedition_ember_first"})",
                             R"(expedition_choose_reward {"expedition_level":3,"race":"ember","rewards":"archer_3,footman_2"})",
                             R"(expedition_get_reward {"expedition_level":3,"race":"ember","unit_id":"archer_3","value":0})"}));
}

TEST_F(ProgressionAnalyticsTest, HeroCollectionsReportTheTaskOfTheHerosLevelAndTheClaimedTasks) {
    Handlers();
    auto* task5 = config_->HeroCollectionTaskTable()->Item("collection_starters_level_5");
    auto* task10 = config_->HeroCollectionTaskTable()->Item("collection_starters_level_10");
    // The number of tasks listed here becomes "max_progress":2 in the claimed report.
    progression_->Tasks = {{"collection_starters", {task5, task10}}};
    const auto* knight = config_->HeroTable()->Item("ember_knight");
    progression_->HeroLevelValue = 7;  // no task of that level: nothing
    Publish(EventHeroProgressChanged(0, 1, knight));
    // The task's level has to match exactly: level 10 reports the level 10 task and not the level
    // 5 one, although the hero has passed that too.
    progression_->HeroLevelValue = 10;
    Publish(EventHeroProgressChanged(1, 2, knight));
    // The claimed ids are joined as they stand in the event, so "t2" appears although the
    // collection lists no such task. The progress of 1 comes from CollectionTasksCompleted, not
    // from the two ids.
    Publish(EventHeroCollectionRewardClaimed("collection_starters", {"collection_starters_level_5", "t2"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             R"(collection_quest_progress {"collection_id":"collection_starters","quest_id":"collection_starters_level_10","progress":2,"max_progress":3})",
                             R"(collection_progress {"collection_id":"collection_starters","quest_id":"collection_starters_level_5,t2","reward_id":"gold_500","bonus":"hp_+0.2/damage_+0.5","progress":1,"max_progress":2})"}));
}

}  // namespace
}  // namespace Client
