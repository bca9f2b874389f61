// The battle reports over a stand-in battle source: event in, JSON text out.

#include "client/features/analytics/BattleAnalytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AnalyticsFixture.h"
#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/AdEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/core/events/EventGameStateChanged.h"
#include "config/IConfigManager.h"
#include "config/battle/BsLocationConfig.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Meta::Modes::ArenaBattleType;
using Meta::Modes::BattleMode;

// Answers the reporter's questions about the current battle. The getters with literals are
// constants that reappear in the expected JSON, such as 1200 as enemy_power, 2 as formation_number
// and 5 as level_count, so changing one means changing the texts below. The getters backed by the
// public fields are what a test alters between events.
struct StandInBattle final : IBattleAnalyticsSource {
    BattleMode CurrentBattleMode() override { return Mode; }
    ArenaBattleType CurrentArenaBattleType() override { return ArenaType; }
    std::optional<BattleAnalyticsArenaContext> ArenaContext() override { return Arena; }
    int32_t EnemyArmyPower() override { return 1200; }
    std::optional<std::string> EnemyFormation() override { return Formation; }
    std::string BattleGUID() override { return "battle-1"; }
    // The fractions here and in the next getter are chosen to show how times are cut to whole
    // seconds. The finish report has shuffle_time 4, battle_time 30 and time 35: the parts are
    // added first, 4.9 + 30.6 = 35.5, and then cut. Adding the cut parts would give 34.
    std::chrono::duration<double> SetupDuration() override { return std::chrono::duration<double>(4.9); }
    std::chrono::duration<double> BattleDuration() override { return std::chrono::duration<double>(30.6); }
    int32_t EnemyUnitsOnBattlefield() override { return Enemies; }
    // The order matters: the first number is reported as opponentPower and the second as
    // opponentPoints when an arena war starts.
    std::pair<int32_t, int32_t> CurrentOpponent() override { return {900, 1500}; }
    int32_t CampaignLevel() override { return 12; }
    Meta::Modes::MissionsDifficultyMode MissionsDifficulty() override { return Meta::Modes::MissionsDifficultyMode::Hard; }
    int32_t MissionsLevel() override { return 4; }
    std::string BossId() override { return "boss_golem"; }
    int32_t LibraryFloor() override { return 3; }
    int32_t LibrarySeasonNumber() override { return 7; }
    int32_t TotalGamesForMode(BattleMode) override { return 5; }
    // Feeds the watch-ad report, which writes the two numbers as quoted text: "12" and "5".
    Meta::Modes::ApplyRewardsForBattleAnalyticsMetadata RewardMetadata(BattleMode) override {
        return {12, "forest", "normal", 5};
    }
    bool IsDaruvSubscription() override { return true; }
    std::string UserId() override { return "user-3"; }
    int32_t FormationNumber() override { return 2; }
    std::vector<BattleAnalyticsSquad> BattlefieldSquads() override { return Squads; }
    std::vector<BattleAnalyticsSquad> InventorySquads() override { return {{"archer", 1, 40}}; }
    std::optional<std::pair<std::string, int32_t>> ActiveHero() override { return Hero; }
    std::optional<std::pair<std::string, int32_t>> FirstTalent() override { return Talent; }
    std::optional<BattleAnalyticsReport> BattleReport() override { return Report; }
    int32_t BrambleSiegeGamesPlayed() override { return 9; }
    int32_t BrambleSiegeChapterMaxLevel(const std::string&) override { return 2; }

    BattleMode Mode = BattleMode::Campaign;
    ArenaBattleType ArenaType = ArenaBattleType::NotApplicable;
    std::optional<BattleAnalyticsArenaContext> Arena;
    std::optional<std::string> Formation;
    int32_t Enemies = 8;
    std::vector<BattleAnalyticsSquad> Squads;
    std::optional<std::pair<std::string, int32_t>> Hero;
    std::optional<std::pair<std::string, int32_t>> Talent;
    std::optional<BattleAnalyticsReport> Report;
};

// Supplies season numbers as finished tasks, 31 for the arena and 6 for the boss.
struct StandInSeasons final : IAnalyticsSeasons {
    Tasks::Task<int32_t> ArenaSeasonNumber() override {
        // The failure travels inside the returned task instead of being thrown by the call, so the
        // reporter has to cope with a season request that ends in an error.
        if (Fail) return Tasks::FromException<int32_t>(std::make_exception_ptr(Ember::InvalidOperationException("down")));
        return Tasks::FromResult(int32_t{31});
    }
    Tasks::Task<int32_t> BossSeasonNumber() override {
        if (Fail) return Tasks::FromException<int32_t>(std::make_exception_ptr(Ember::InvalidOperationException("down")));
        return Tasks::FromResult(int32_t{6});
    }
    // Read at the time of each call, so a test can switch between working and failing seasons
    // without building a new reporter.
    bool Fail = false;
};

class BattleAnalyticsTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The cast keeps shared ownership and changes just the pointer type to the interface the
        // locator is asked for. The test and the reporter therefore see the same object, and later
        // changes through battle_ take effect at once.
        locator_.Register<IBattleAnalyticsSource>(std::static_pointer_cast<IBattleAnalyticsSource>(battle_));
        // The manager is reached through a static Instance(), so the seasons set here would stay
        // for later tests if TearDown did not take them out again.
        AnalyticsManager::Instance()->SetSeasons(seasons_);
        analytics_ = std::make_unique<Analytics::BattleAnalytics>(*AnalyticsManager::Instance(), locator_);
        analytics_->SubscribeAds();
        analytics_->SubscribeLevelFinish();
        analytics_->SubscribeBrambleSiege();
        analytics_->SubscribeUnitKilled();
        analytics_->SubscribeReturnedFromBattleSettings();
        analytics_->SubscribeAbilityRebirth();
        // The two units differ just in their group, which is what decides whether a kill or a
        // rebirth counts towards progress.
        enemy_.Group = Battle::CharacterGroup::Enemy;
        player_.Group = Battle::CharacterGroup::Player;
    }
    void TearDown() override {
        // The reporter goes first, while the manager it was built with, the seasons and the base
        // fixture are still in place.
        analytics_.reset();
        AnalyticsManager::Instance()->SetSeasons(nullptr);
        AnalyticsFixture::TearDown();
    }
    template <class T>
    void Publish(T event) {
        ServiceBus::Instance().Publish(event);
    }
    // The mode has to be set before the event, because the level context is built from the source
    // when the setup state arrives. Season numbers come as tasks, so the main scheduler's pending
    // work is run before the caller looks at the reports.
    void SetUpBattle(BattleMode mode) {
        battle_->Mode = mode;
        Publish(EventGameStateChanged(GameState::BattleSetup));
        Tasks::TaskScheduler::Main().RunPending();
    }
    // Publishes the same unit again and again, so the expected progress rests on the number of
    // kill events and not on distinct units.
    void Kill(Battle::Unit& unit, int times) {
        for (int i = 0; i < times; ++i) Publish(Battle::EventUnitKilled(&unit));
    }
    // Calling back() on an empty vector is undefined, so the placeholder turns a missing report
    // into a readable mismatch.
    std::string Last() const {
        const auto reports = Reports();
        return reports.empty() ? "<none>" : reports.back();
    }

    std::shared_ptr<StandInBattle> battle_ = std::make_shared<StandInBattle>();
    std::shared_ptr<StandInSeasons> seasons_ = std::make_shared<StandInSeasons>();
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::unique_ptr<Analytics::BattleAnalytics> analytics_;
    Battle::Unit enemy_;
    Battle::Unit player_;
};

// Runs the rows in order against one reporter. A failed season request gives -2 for the arena but
// -1 for the boss, the same -1 that modes without a season show.
TEST_F(BattleAnalyticsTest, SetupSetsTheLevelContextPerModeAndFlushes) {
    struct Case {
        BattleMode mode;
        ArenaBattleType arenaType;
        bool seasonsFail;
        std::string expected;
    };
    // The part that is equal in every row, placed between game_mode and season_id. The comparison
    // is on the whole text, so the field order is checked too.
    const std::string tail = R"("enemy_power":1200,"formation_number":2,)";
    // The order of rows is part of the test. The TournamentPvE row expects "regular_battle"
    // although its own arena type is NotApplicable, so that value has to be left over from the
    // Arena rows before it.
    const std::vector<Case> cases = {
        {BattleMode::Campaign, ArenaBattleType::NotApplicable, false,
         R"({"level_number":12,"level_count":5,"game_mode":"campaign",)" + tail + R"("season_id":-1,"level_type":"normal","battle_id":"battle-1"})"},
        {BattleMode::MissionsHard, ArenaBattleType::NotApplicable, false,
         R"({"level_number":4,"level_count":5,"game_mode":"head_hunt",)" + tail + R"("season_id":-1,"level_type":"hard","battle_id":"battle-1"})"},
        {BattleMode::Arena, ArenaBattleType::RegularBattle, false,
         R"({"level_number":3,"level_count":5,"game_mode":"arena",)" + tail + R"("season_id":31,"level_type":"regular_battle","other_user_opponent":"rival","other_user_rating":1500,"battle_id":"battle-1"})"},
        {BattleMode::Arena, ArenaBattleType::RegularBattle, true,
         R"({"level_number":3,"level_count":5,"game_mode":"arena",)" + tail + R"("season_id":-2,"level_type":"regular_battle","other_user_opponent":"rival","other_user_rating":1500,"battle_id":"battle-1"})"},
        // A mode without a rule keeps the arena's type and season; the arena fields come from the battle's own type.
        {BattleMode::TournamentPvE, ArenaBattleType::NotApplicable, true,
         R"({"level_number":1,"level_count":5,"game_mode":"tournamentPvE",)" + tail + R"("season_id":-2,"level_type":"regular_battle","battle_id":"battle-1"})"},
        {BattleMode::HonorHunt, ArenaBattleType::NotApplicable, false,
         R"({"level_number":1,"level_count":5,"game_mode":"boss",)" + tail + R"("season_id":6,"level_type":"boss_golem","battle_id":"battle-1"})"},
        {BattleMode::HonorHunt, ArenaBattleType::NotApplicable, true,
         R"({"level_number":1,"level_count":5,"game_mode":"boss",)" + tail + R"("season_id":-1,"level_type":"boss_golem","battle_id":"battle-1"})"},
        {BattleMode::Library, ArenaBattleType::NotApplicable, false,
         R"({"level_number":3,"level_count":5,"game_mode":"library",)" + tail + R"("season_id":7,"level_type":"library_3","battle_id":"battle-1"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        battle_->ArenaType = c.arenaType;
        // Only Arena rows get a context. Its 3 becomes level_number, and the name and rating
        // become the two other_user fields.
        battle_->Arena = c.mode == BattleMode::Arena ? std::optional<BattleAnalyticsArenaContext>({3, "rival", 1500, "asker"})
                                                     : std::nullopt;
        seasons_->Fail = c.seasonsFail;
        // Taken before the setup event, so the check below demands exactly one flush for this row,
        // whatever earlier rows added.
        const int32_t flushes = recorder_->SendEventsBufferCount();
        SetUpBattle(c.mode);
        EXPECT_EQ(Last(), "level_start " + c.expected);
        EXPECT_EQ(recorder_->SendEventsBufferCount(), flushes + 1);
    }
    // Entering the battle state must add nothing. The total then equals the number of rows, which
    // also proves that no setup sent two reports.
    Publish(EventGameStateChanged(GameState::Battle));
    EXPECT_EQ(Reports().size(), cases.size());
}

// Progress is enemy kills less enemy rebirths, as a percentage of the enemies on the field. A win
// is 100 regardless of kills, anything else stops at 99, and a field without enemies gives 0
// instead of a division by zero.
TEST_F(BattleAnalyticsTest, ProgressCountsEnemiesOnlyAndRoundsHalvesToEven) {
    struct Case {
        int32_t enemies;
        int killed;
        int reborn;
        Battle::BattleResult result;
        std::string expected;
    };
    const Battle::BattleResult cancelled{true, false};
    const Battle::BattleResult lost{false, false};
    const Battle::BattleResult won{false, true};
    // Worked values: 5 of 8 is 62.5 and goes to the even 62, 3 of 8 is 37.5 and goes to 38, 1 of 8
    // is 12.5 and goes to 12. 399 of 400 is 99.75, which would round to 100 but is held at 99. In
    // the last row 3 kills less 1 rebirth leave 2 of 4, so 50.
    const std::vector<Case> cases = {
        {8, 5, 0, cancelled, R"("result":"leave")" "|62"},
        {8, 3, 0, lost, R"("result":"lose")" "|38"},
        {400, 399, 0, lost, R"("result":"lose")" "|99"},
        {8, 1, 0, lost, R"("result":"lose")" "|12"},
        {8, 0, 0, won, R"("result":"win")" "|100"},
        {0, 0, 0, lost, R"("result":"lose")" "|0"},
        {0, 2, 0, cancelled, R"("result":"leave")" "|0"},
        {8, 8, 0, cancelled, R"("result":"leave")" "|99"},
        {4, 3, 1, lost, R"("result":"lose")" "|50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        battle_->Enemies = c.enemies;
        // Each war has to start its count afresh. The second row expects 38 from three kills,
        // which would fail if the five kills of the first row were still counted.
        Publish(Battle::EventWarManagerWarStarted());
        Kill(enemy_, c.killed);
        // Losses on the player's side must not count. In the first row they would lift 5 of 8 to 8
        // of 8 and the result from 62 to 99.
        Kill(player_, 3);
        for (int i = 0; i < c.reborn; ++i) Publish(Battle::EventAbilityRebirth(&enemy_, false));
        // Neither this rebirth, with its flag set, nor the player's one after it may lower the
        // count. In the last row one more deduction would give 25 instead of 50.
        Publish(Battle::EventAbilityRebirth(&enemy_, true));
        Publish(Battle::EventAbilityRebirth(&player_, false));
        Publish(Battle::EventWarManagerWarEnded(c.result));
        // Each expectation packs two parts around a bar: the result fragment and the progress
        // number. They are searched for separately because other fields stand between them in the
        // report.
        const auto bar = c.expected.find('|');
        const auto last = Last();
        EXPECT_NE(last.find(c.expected.substr(0, bar)), std::string::npos) << last;
        // The comma after the number makes the match exact; without it an expected 9 would also be
        // found in 99.
        EXPECT_NE(last.find(R"("progress":)" + c.expected.substr(bar + 1) + ","), std::string::npos) << last;
    }
    // Coming back from the settings sends a finish report without a war end. Progress is 0 here,
    // so the 50 of the last war must not linger.
    Publish(EventReturnedFromBattleSettings());
    EXPECT_NE(Last().find(R"("result":"leave","time":35,"shuffle_time":4,"battle_time":30,"progress":0,)"), std::string::npos);
}

// Checks the full finish payload once, then removes squads, talent, report and hero to see what
// the text becomes without them.
TEST_F(BattleAnalyticsTest, FinishCarriesTheArmyTheTalentTheDamageAndTheArenaFields) {
    // The setup comes first because the finish report reuses the level context stored there: level
    // 12, campaign and season -1.
    SetUpBattle(BattleMode::Campaign);
    battle_->Formation = "forest_3";
    // Listed out of order on purpose: the report names archer_3 first, then footman_2 and
    // knight_1, with the hero appended after the squads.
    battle_->Squads = {{"footman", 2, 14}, {"archer", 3, 2}, {"knight", 1, 14}};
    battle_->Hero = std::make_pair("ember_knight", 4);
    battle_->Talent = std::make_pair("fury", 2);
    // The two unit entries come out with number 2 ahead of 14 and are rounded half to even: 11.5
    // and 10.5 become 12 and 10, while 2.5 and 3.5 become 2 and 4. The hero's pair is appended
    // unrounded, as 12.5 and 0.1.
    battle_->Report = BattleAnalyticsReport{1500.5, 320.25, {{14, 10.5f, 3.5f}, {2, 11.5f, 2.5f}}, std::make_pair(12.5f, 0.1f)};
    // Set after the setup, yet it replaces the stored level_type with clan_revenge while game_mode
    // stays campaign. This type also brings in the two revenge fields: the user's own id as helper
    // and the context's last name as asker.
    battle_->ArenaType = ArenaBattleType::ClanRevenge;
    battle_->Arena = BattleAnalyticsArenaContext{3, "rival", 1500, "asker"};
    Publish(Battle::EventWarManagerWarStarted());
    Publish(Battle::EventWarManagerWarEnded(Battle::BattleResult{false, true}));
    EXPECT_EQ(Last(),
              R"(level_finish {"level_number":12,"level_count":5,"game_mode":"campaign","enemy_power":1200,"formation_number":2,)"
              R"("season_id":-1,"level_type":"clan_revenge","level_name":"forest_3","result":"win","time":35,"shuffle_time":4,)"
              R"("battle_time":30,"progress":100,"other_user_opponent":"rival","other_user_rating":1500,)"
              R"("other_user_help_revenge":"user-3","other_user_ask_revenge":"asker","users_units":"archer_3/footman_2/knight_1/ember_knight_4",)"
              R"("talent":"fury_2","damage":1500.5,"damage_income":320.25,"units_damage":"12/10/12.5","units_damage_income":"2/4/0.1",)"
              R"("barrack_units":"archer_1","battle_id":"battle-1"})");

    battle_->Squads.clear();
    battle_->Talent.reset();
    battle_->Report.reset();
    battle_->ArenaType = ArenaBattleType::NotApplicable;
    Publish(EventReturnedFromBattleSettings());
    // With a hero but no squads the separator stays, hence the leading slash. The talent becomes
    // an empty string, whereas the damage fields vanish altogether: barrack_units follows talent
    // directly.
    EXPECT_NE(Last().find(R"("users_units":"/ember_knight_4","talent":"","barrack_units")"), std::string::npos) << Last();
    battle_->Hero.reset();
    Publish(EventReturnedFromBattleSettings());
    EXPECT_NE(Last().find(R"("users_units":"","talent":"")"), std::string::npos) << Last();
}

// Covers three smaller reports. The defeat advice uses the level context from the setup, while the
// arena start and the ad offer are filled from the battle source and the event.
TEST_F(BattleAnalyticsTest, DefeatAdviceArenaStartAndTheWatchAdOffer) {
    SetUpBattle(BattleMode::Campaign);
    Publish(EventBattleResultDefeatOptionSelected(Meta::Managers::GoCriteriaType::GoAcquireTroops));
    EXPECT_EQ(Last(), R"(defeat_window_close {"level_number":12,"level_count":5,"game_mode":"campaign","enemy_power":1200,)"
                      R"("formation_number":2,"season_id":-1,"stage_name":"03_battleEnd","level_type":"normal","option":"GoAcquireTroops"})");
    Publish(Battle::EventWarManagerWarStarted());
    // Counted after the campaign war has started, so the difference below belongs to the arena war
    // alone.
    const auto count = Reports().size();
    // The mode is switched without a setup event, so this report depends on the mode the source
    // gives when the war starts.
    battle_->Mode = BattleMode::Arena;
    Publish(Battle::EventWarManagerWarStarted());
    EXPECT_EQ(Reports().size(), count + 1);
    EXPECT_EQ(Last(), R"(arenaBattleStartButton {"opponentPower":900,"opponentPoints":1500})");
    // The event brings the reward, the badge flag and the mode; daruv_is_active comes from the
    // battle source, which is why the two flags differ.
    Publish(EventAdsBattleEndClicked(40, false, "arena"));
    EXPECT_EQ(Last(), R"(click_watch_adv_finish_battle {"reward":40,"daruv_is_active":true,"badge_is_active":false,"game_mode":"arena",)"
                      R"("level_number":"12","level_name":"forest","level_count":"5","level_type":"normal"})");
}

// Bramble siege levels bypass the battle setup: no mode is set, and the reports are built from the
// config row, the event's numbers and two answers of the battle source.
TEST_F(BattleAnalyticsTest, TowerCaptureLevelsHaveTheirOwnPayload) {
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    // The source gives 2 as the chapter's highest level, so this row is reported with is_max true
    // and the level 1 row with false.
    const auto* last = config->BsLocationTable()->Item("bs_chapter_1_level_2");
    const auto* first = config->BsLocationTable()->Item("bs_chapter_1_level_1");
    Publish(EventBrambleSiegeLevelStarted(first));
    EXPECT_EQ(Last(), R"(level_start {"level_number":1,"level_count":9,"game_mode":"bramble_siege","enemy_power":null,)"
                      R"("formation_number":null,"level_type":null,"level_name":null})");
    // Fields that do not apply are still sent, as explicit nulls in a fixed place, so a field
    // dropped from the payload breaks the comparison.
    const std::string nulls =
        R"("enemy_power":null,"users_units":null,"barrack_units":null,"formation_number":null,"level_name":null,"progress":null,)"
        R"("continue":null,"total_user_power":null,"damage":null,"damage_income":null,"units_damage":null,"units_damage_income":null,)";
    // The pair becomes the stars text "0/2" and the four numbers the towers text "2/3/4/5". Time
    // keeps its fraction here, unlike in the ordinary finish report.
    Publish(EventBrambleSiegeLevelFinished(last, true, {0, 2}, 2, 3, 4, 5, 81.25));
    EXPECT_EQ(Last(), R"(level_finish {"level_number":2,"level_count":9,"level_type":"bs_chapter_1","game_mode":"bramble_siege","time":81.25,)" +
                          nulls + R"("result":"win","stars":"0/2","towers":"2/3/4/5","is_max":true})");
    // Leaving carries no stars, so that field is null rather than "0/0", while the towers are
    // still listed, zeros included.
    Publish(EventBrambleSiegeLevelLeaved(first, 1, 0, 2, 0, 12.5));
    EXPECT_EQ(Last(), R"(level_finish {"level_number":1,"level_count":9,"level_type":"bs_chapter_1","game_mode":"bramble_siege","time":12.5,)" +
                          nulls + R"("result":"leave","stars":null,"towers":"1/0/2/0","is_max":false})");
    // One flush for each of the three events, finishes included.
    EXPECT_EQ(recorder_->SendEventsBufferCount(), 3);
}

}  // namespace
}  // namespace Client
