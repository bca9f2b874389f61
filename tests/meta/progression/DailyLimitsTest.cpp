/*
 * Checks the daily allowances and the game counters at their edges: when a new day begins, what a
 * refill does after several idle days, which counter a started battle lands in, and which
 * analytics name a pass type gets. Each test sets up a fresh progression fixture, gets the
 * managers from it and reads the results back from the same save sections the managers write to.
 * Time comes from the fixture's clock or is passed in as a timestamp.
 */
#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "base/Exceptions.h"
#include "config/economy/AnalyticsSource.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/MidnightEventManager.h"
#include "records/progression/LevelAnalyticsSaveData.h"
#include "records/progression/LimitSaveData.h"
#include "records/progression/MidnightEventManagerSaveData.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Managers::LevelAnalyticsManager;
using Meta::Managers::LimitManager;
using Meta::Managers::MidnightEventManager;
using Meta::Modes::BattleMode;
using ProgressionTesting::kDay;
using ProgressionTesting::kHour;
using ProgressionTesting::Progression;

// One day of 86400 seconds after kDay, the expiry expected once a moment during that day has been
// processed.
constexpr int64_t kNight = kDay + 86400;

// The comparison is strict: at kNight the old day still holds, and at kNight + 1 the new one
// begins. Both managers must agree, or limits and the midnight event would switch at different
// moments.
TEST(DailyLimits, TheExpiryItselfIsNotANewDayTheSecondAfterIs) {
    Progression p;
    p.Section<Meta::Managers::SaveData::LimitSaveData>().ExpirationTimestamp = kNight;
    p.Section<Meta::Managers::SaveData::MidnightEventManagerSaveData>().ExpirationTimestamp = kNight;
    auto& limits = p.Get<LimitManager>();
    auto& midnight = p.Get<MidnightEventManager>();
    EXPECT_FALSE(limits.IsNewDay(kNight));
    EXPECT_TRUE(limits.IsNewDay(kNight + 1));
    EXPECT_FALSE(midnight.IsNewDay(kNight));
    EXPECT_TRUE(midnight.IsNewDay(kNight + 1));
}

TEST(DailyLimits, OneNewDayAfterIdleDaysRefillsOnceAndAnnouncesOnce) {
    Progression p;
    auto& save = p.Section<Meta::Managers::SaveData::LimitSaveData>();
    auto& limits = p.Get<LimitManager>();
    auto& midnight = p.Get<MidnightEventManager>();
    // Several days behind, so a manager that moved the expiry one day at a time would not reach
    // kNight in a single call.
    save.ExpirationTimestamp = kDay - 4 * 86400;
    // One loss is left over. A refill that added to it would give 4, so the 3 checked below shows
    // that the counter is replaced.
    save.LoseCounter = 1;
    p.Section<Meta::Managers::SaveData::MidnightEventManagerSaveData>().ExpirationTimestamp = kDay - 4 * 86400;

    const int64_t now = kDay + 5 * kHour;
    p.clock->SetTimestamp(now);
    ASSERT_TRUE(limits.IsNewDay(now));
    limits.ProcessNewDay(now);
    midnight.ProcessNewDay(now);
    // Left-over losses do not carry over: the allowance is the constant again.
    EXPECT_EQ(save.LoseCounter, 3);
    EXPECT_EQ(save.ExpirationTimestamp, kNight);
    EXPECT_EQ(p.Section<Meta::Managers::SaveData::MidnightEventManagerSaveData>().ExpirationTimestamp, kNight);
    // One announcement for the whole gap, not one for each missed day.
    EXPECT_EQ(p.bus->Count(typeid(Meta::BusEvents::EventMidnight)), 1U);
    EXPECT_FALSE(limits.IsNewDay(now + kHour));
    EXPECT_FALSE(midnight.IsNewDay(now + kHour));

    EXPECT_TRUE(limits.IsPayedLoseAvailable());
    // Three losses take the counter from 3 to 0, which is where it stops being available.
    for (int i = 0; i < 3; ++i) limits.RegisterPayedLose();
    EXPECT_FALSE(limits.IsPayedLoseAvailable());
    // No lower bound of its own.
    limits.RegisterPayedLose();
    EXPECT_EQ(save.LoseCounter, -1);
    EXPECT_FALSE(limits.IsPayedLoseAvailable());
}

// Starts games mode by mode and follows the counts. The save reference stays valid throughout, so
// it shows each change without being fetched again.
TEST(GameCounters, EachModeStartCountsWhereItBelongs) {
    Progression p;
    auto& counters = p.Get<LevelAnalyticsManager>();
    const auto& save = p.Section<Meta::Managers::SaveData::LevelAnalyticsSaveData>();
    p.clock->SetTimestamp(kDay + 123);

    counters.OnGamesStarted(BattleMode::MissionsHard);
    EXPECT_EQ(save.TotalLevelHeadHuntCount, 1);
    // Missions and hard missions share one counter: a game in either raises the number reported
    // for both, first 1, then 2.
    EXPECT_EQ(counters.GetTotalGamesForMode(BattleMode::Missions), 1);
    counters.OnGamesStarted(BattleMode::Missions);
    EXPECT_EQ(counters.GetTotalGamesForMode(BattleMode::MissionsHard), 2);

    counters.OnGamesStarted(BattleMode::Arena);
    EXPECT_EQ(save.TotalLevelArenaCount, 1);
    EXPECT_EQ(counters.GetArenaAttackAt(), kDay + 123);

    counters.OnGamesStarted(BattleMode::BrambleSiege);
    EXPECT_EQ(p.brambleSiege->games, 1);
    // Siege games are counted by their own manager, so they show up neither here nor in the
    // overall total.
    EXPECT_EQ(counters.GetTotalGamesForMode(BattleMode::BrambleSiege), 0);

    counters.OnGamesStarted(BattleMode::Campaign);
    counters.OnGamesStarted(BattleMode::HonorHunt);
    counters.OnGamesStarted(BattleMode::Library);
    EXPECT_EQ(counters.GetTotalGamesForMode(BattleMode::Campaign), 1);
    EXPECT_EQ(counters.GetTotalGamesForMode(BattleMode::HonorHunt), 1);
    EXPECT_EQ(counters.GetTotalGamesForMode(BattleMode::Library), 1);
    // Two mission games, one arena, one campaign, one honor hunt and one library game make 6.
    EXPECT_EQ(counters.GetTotalGames(), 6);

    Meta::Utils::Serialization::HashEncoder encoder;
    // Hashing the section catches a write to any field it encodes, which checking single counters
    // would not.
    const int32_t before = encoder.CalcHash(save);
    for (BattleMode mode : {BattleMode::TestBattle, BattleMode::Replay, BattleMode::None, BattleMode::AutoTest}) {
        counters.OnGamesStarted(mode);
        EXPECT_EQ(counters.GetTotalGamesForMode(mode), 0);
    }
    EXPECT_EQ(encoder.CalcHash(save), before);
    EXPECT_EQ(p.brambleSiege->games, 1);
}

// Two pass types have a source name. Anything else, the empty string included, must throw and name
// the type, not fall back to a default.
TEST(GameCounters, BattlePassSourcesNameOnlyTheAliasPassTypes) {
    Progression p;
    auto& config = *p.config.Manager();
    using Model::Configs::AnalyticsSource;
    EXPECT_EQ(AnalyticsSource::GetBattlePassSource(config, "season_pass"), AnalyticsSource::BattlePassSource);
    EXPECT_EQ(AnalyticsSource::GetBattlePassSource(config, "arena_pass"), "arena_battle_pass");
    for (const char* type : {"", "other_pass"}) {
        try {
            (void)AnalyticsSource::GetBattlePassSource(config, type);
            ADD_FAILURE() << type;
        } catch (const Ember::ArgumentException& e) {
            EXPECT_EQ(e.Message(), std::string("Cant find analytics source for type ") + type);
        }
    }
}

}  // namespace
