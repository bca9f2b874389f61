// The daily reset, the seeded offer draw and the map listing.

#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "base/Exceptions.h"
#include "config/economy/ContentConfig.h"
#include "meta/modes/processors/ExpeditionMarkResetViewedCommandProcessor.h"

namespace {

using ExpeditionTesting::Expeditions;
using Ids = Expeditions::Ids;
using Calls = std::vector<std::pair<int32_t, int32_t>>;
using Meta::Managers::EventExpeditionsUpdated;

// The state set here falls in two groups: level, faction and goal progress must survive the reset,
// while completed expeditions, finished tasks, offers and the reserve are emptied or drawn anew.
// r3 is still running, so it is carried into the new day.
TEST(ExpeditionDailyReset, RenewsTheDayKeepsProgressAndCarriesTheRunsWithAnExactDraw) {
    Expeditions e;
    auto& data = e.Data();
    data.CurrentGlobalLevel = 2;
    data.CurrentFactionProgress.SetItem("red", 4);
    data.CurrentGoalProgress.SetItem("g_scout", 1);
    data.CompletedExpeditions = {"b1"};
    auto done = std::make_shared<Meta::Managers::SaveData::Expeditions::ExpeditionSaveDataCompletedTask>();
    done->ExpeditionId = "r1";
    done->ExpeditionTaskTypeCompleted = {"t_short"};
    data.CompletedTasksOfExpeditions = {done};
    data.CurrentExpeditions = {"r1", "b1"};
    data.CurrentExpeditionsCrunchList = {"b2"};
    data.ResetTs = EconomyTesting::kNow - 10;
    e.Run("r3", "t_short", "mira", EconomyTesting::kNow + 500);
    // Makes the first draw pick index 1, which settles the choice between r1 and r2 as r2. The
    // later draws have one candidate each.
    e.random->script = {1};

    ASSERT_TRUE(e.Service().IsNewDay(EconomyTesting::kNow));
    e.Service().ProcessNewDay(EconomyTesting::kNow);

    // The start of the next day: a multiple of 86400 seconds, later than kNow. ResetTs must land
    // on it and not on kNow plus a day.
    const int64_t midnight = e.clock->DayStartAt(1);
    EXPECT_EQ(midnight % 86400, 0);
    EXPECT_GT(midnight, EconomyTesting::kNow);
    EXPECT_EQ(data.ResetTs, midnight);
    EXPECT_TRUE(data.IsResetTodayFlag);
    EXPECT_TRUE(data.CompletedExpeditions.empty());
    EXPECT_TRUE(data.CompletedTasksOfExpeditions.empty());
    EXPECT_EQ(data.ActiveExpeditionsOfPreviousDay, Ids({"r3"}));
    EXPECT_EQ(e.ActiveIds(), Ids({"r3"}));
    EXPECT_EQ(data.CurrentGlobalLevel, 2);
    EXPECT_EQ(data.CurrentFactionProgress.Item("red"), 4);
    EXPECT_EQ(data.CurrentGoalProgress.Item("g_scout"), 1);
    EXPECT_EQ(e.bus->Count(typeid(EventExpeditionsUpdated)), 1U);

    // red: a free slot (r1 or r2 on s1), then r3's own slot goes to the reserve; blue: b1 on
    // the free s3, then b2, whose slot the carried run holds.
    EXPECT_EQ(data.CurrentExpeditions, Ids({"r2", "b1", "b2", "r3"}));
    EXPECT_EQ(data.CurrentExpeditionsCrunchList, Ids({"r3"}));
    // Each pair is a range asked of the random source, upper end exclusive: {0, 2} chooses between
    // two. The sequence is checked because a seeded draw repeats only when the same calls come in
    // the same order.
    EXPECT_EQ(e.random->calls, Calls({{0, 2}, {0, 1}, {0, 1}, {0, 1}}));
    // The boundary is inclusive: midnight itself already belongs to the new day.
    EXPECT_FALSE(e.Service().IsNewDay(midnight - 1));
    EXPECT_TRUE(e.Service().IsNewDay(midnight));

    // The carried run shows first; b2 is offered but hidden behind it.
    e.Service().GenerateGetExpeditions();
    EXPECT_EQ(e.Listing(), (std::vector<std::pair<std::string, int64_t>>{
                               {"r3", EconomyTesting::kNow + 500}, {"r2", 0}, {"b1", 0}}));

    // Collecting the carried run frees its place among today's offers and its slot.
    e.clock->SetTimestamp(EconomyTesting::kNow + 500);
    // The clock stands exactly on the run's end time, which already counts as finished.
    e.Service().TryCompleteExpedition("r3");
    EXPECT_EQ(data.ActiveExpeditionsOfPreviousDay, Ids{});
    EXPECT_EQ(data.CompletedExpeditions, Ids({"r3"}));
    EXPECT_EQ(data.CurrentExpeditions, Ids({"r2", "b1", "b2"}));
    EXPECT_EQ(e.random->calls.size(), 4U);
    e.Service().GenerateGetExpeditions();
    EXPECT_EQ(e.Listing(), (std::vector<std::pair<std::string, int64_t>>{{"r2", 0}, {"b1", 0}, {"b2", 0}}));
    EXPECT_EQ(data.CurrentExpeditionsCrunchList, Ids({"r3"}));
}

// A fresh save has ResetTs at -1, and time -1 already reaches it. The new ResetTs comes from the
// clock, not from the -1 passed in. Three offers are level 1's count, two of red and one of blue.
TEST(ExpeditionDailyReset, ANewPlayersFirstNewDayDrawsOffers) {
    Expeditions e;
    ASSERT_EQ(e.Data().ResetTs, -1);
    EXPECT_TRUE(e.Service().IsNewDay(-1));
    e.Service().ProcessNewDay(-1);
    EXPECT_EQ(e.Data().CurrentExpeditions.size(), 3U);
    EXPECT_EQ(e.Data().ResetTs, e.clock->DayStartAt(1));
}

// When the draw can't be made, ResetTs still moves on, so the day is not processed again before
// tomorrow, while offers and completions stay as they were. The gap has to be found before the
// first draw and the first write.
TEST(ExpeditionDailyReset, ADataGapIsLoggedAndLeavesTheOffersForTomorrow) {
    struct Case {
        const char* name;
        int32_t level;
        const char* carried;
    };
    // The second case carries the known r1, so the missing row for level 7 is all that can fail.
    for (const Case& c : {Case{"unknown carried run", 1, "ghost"}, Case{"no level row", 7, "r1"}}) {
        SCOPED_TRACE(c.name);
        Expeditions e;
        e.Data().CurrentGlobalLevel = c.level;
        e.Data().CurrentExpeditions = {"b1"};
        e.Data().CompletedExpeditions = {"r2"};
        e.Run(c.carried, "t_short", "mira", 5);

        EXPECT_NO_THROW(e.Service().ProcessNewDay(EconomyTesting::kNow));
        EXPECT_EQ(e.Data().ResetTs, e.clock->DayStartAt(1));
        EXPECT_EQ(e.Data().CurrentExpeditions, Ids({"b1"}));
        EXPECT_EQ(e.Data().CompletedExpeditions, Ids({"r2"}));
        EXPECT_FALSE(e.Data().IsResetTodayFlag);
        EXPECT_TRUE(e.random->calls.empty());
        EXPECT_EQ(e.bus->Count(typeid(EventExpeditionsUpdated)), 0U);
        ASSERT_EQ(e.logger->lines.size(), 1U);
        EXPECT_EQ(e.logger->lines[0].rfind("error ", 0), 0U);
    }
}

// CreateExpeditions takes the kept offers, then the carried runs, and returns offers and reserve.
// No script is set, and the draws here take the first candidate, so the expected lists also show
// candidate order.
TEST(ExpeditionDraw, TakesFreeSlotsFirstThenTheSlotsOfCarriedRunsThenAnyCandidate) {
    struct Case {
        const char* name;
        int32_t level;
        Ids carried;
        Ids offers;
        Ids reserve;
        Calls calls;
    };
    // Slots count across factions: in the first case b1 is drawn alone, {0, 1}, because r3 already
    // took the slot it shares with b2. In the second, three draws give four offers, as the carried
    // r1 is appended without one.
    const Case cases[] = {
        // r2 shares s1 with r1: drawn only once no candidate with a free slot is left.
        {"shared slot last",
         2,
         {},
         {"r1", "r3", "r2", "b1", "b2"},
         {},
         {{0, 3}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}},
        // r2 takes the slot of the carried r1 once r3 took the free one.
        {"slot of a carried run", 1, {"r1"}, {"r3", "r2", "b1", "r1"}, {}, {{0, 1}, {0, 1}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Expeditions e;
        e.Data().CurrentGlobalLevel = c.level;
        const auto [offers, reserve] = e.Service().CreateExpeditions({}, c.carried);
        EXPECT_EQ(offers, c.offers);
        EXPECT_EQ(reserve, c.reserve);
        EXPECT_EQ(e.random->calls, c.calls);
    }
}

// Red is asked for 0 and passed over, green has a count of 4 but no expeditions, and blue is asked
// for 5 and has two. Drawing stops when the candidates run out: one of two, then one of one.
TEST(ExpeditionDraw, SkippedFactionsDrawNothingAndSmallFactionsGiveAllTheyHave) {
    Expeditions e;
    e.config.SetTable("expeditionGlobalLevel", R"({"l1": {"Key": "l1", "Level": 1,
        "ExpeditionAvailability": {"red": 0, "green": 4, "blue": 5}, "SimultaneousExpeditions": 1}})");
    const auto [offers, reserve] = e.Service().CreateExpeditions({}, {});
    EXPECT_EQ(offers, Ids({"b1", "b2"}));
    EXPECT_TRUE(reserve.empty());
    // A list of one still takes a draw.
    EXPECT_EQ(e.random->calls, Calls({{0, 2}, {0, 1}}));
}

// Kept and completed together fill red's two, so r2 is not drawn. The single draw is blue's, and
// the kept r1 follows the drawn b1 in the result.
TEST(ExpeditionDraw, KeptAndCompletedExpeditionsCountAgainstTheFaction) {
    Expeditions e;
    e.Data().CompletedExpeditions = {"r3"};
    // red may offer 2: r1 is kept and r3 was completed today.
    const auto [offers, reserve] = e.Service().CreateExpeditions({"r1"}, {});
    EXPECT_EQ(offers, Ids({"b1", "r1"}));
    EXPECT_EQ(e.random->calls, Calls({{0, 2}}));
}

TEST(ExpeditionListing, ShowsOneExpeditionPerSlotAndTheDaysCountPerFaction) {
    Expeditions e;
    auto& data = e.Data();
    e.Run("b1", "t_short", "mira", 777);
    // blue shows only its one: b2 stays hidden although its slot is free.
    data.CurrentExpeditions = {"r1", "r2", "b2", "r3"};
    e.Service().GenerateGetExpeditions();
    EXPECT_EQ(e.Listing(), (std::vector<std::pair<std::string, int64_t>>{{"b1", 777}, {"r1", 0}, {"r3", 0}}));
    // Hidden offers stay in the list, so they can show once something makes room for them.
    EXPECT_EQ(data.CurrentExpeditions, Ids({"r1", "r2", "b2", "r3"}));

    // Rebuilt each time.
    data.ActiveExpeditions.clear();
    data.CurrentExpeditions = {"b1"};
    e.Service().GenerateGetExpeditions();
    EXPECT_EQ(e.Listing(), (std::vector<std::pair<std::string, int64_t>>{{"b1", 0}}));
}

// A promoted expedition leaves the reserve and joins the end of the offers, while the rest of the
// reserve keeps its order. The old finished task of b2 is forgotten, so it comes back with its
// tasks open.
TEST(ExpeditionListing, PromotesAReserveExpeditionOnceItsSlotIsFreeEvenPastItsFactionsCount) {
    Expeditions e;
    auto& data = e.Data();
    data.CurrentExpeditions = {"r1", "b1"};
    data.CurrentExpeditionsCrunchList = {"r2", "b2", "b1"};
    auto old = std::make_shared<Meta::Managers::SaveData::Expeditions::ExpeditionSaveDataCompletedTask>();
    old->ExpeditionId = "b2";
    old->ExpeditionTaskTypeCompleted = {"t_short"};
    data.CompletedTasksOfExpeditions = {old};

    e.Service().GenerateGetExpeditions();
    // r2's slot is taken by r1; b1 is listed already.
    EXPECT_EQ(e.Listing(), (std::vector<std::pair<std::string, int64_t>>{{"r1", 0}, {"b1", 0}, {"b2", 0}}));
    EXPECT_EQ(data.CurrentExpeditions, Ids({"r1", "b1", "b2"}));
    EXPECT_EQ(data.CurrentExpeditionsCrunchList, Ids({"r2", "b1"}));
    EXPECT_TRUE(data.CompletedTasksOfExpeditions.empty());
}

// The lookup has to fail before the reserve is touched, or b2 could already have moved into the
// offers.
TEST(ExpeditionListing, AnUnknownOfferFailsAndChangesNothing) {
    Expeditions e;
    e.Data().CurrentExpeditions = {"ghost"};
    e.Data().CurrentExpeditionsCrunchList = {"b2"};
    EXPECT_EQ(Expeditions::ErrorOf<Ember::GameDesignException>([&] { e.Service().GenerateGetExpeditions(); }),
              "No expedition with id [ ghost ] found");
    EXPECT_EQ(e.Data().CurrentExpeditions, Ids({"ghost"}));
    EXPECT_EQ(e.Data().CurrentExpeditionsCrunchList, Ids({"b2"}));
}

TEST(ExpeditionLookups, KeepTheirMessagesAndTheNextLevelStopsAtTheTop) {
    Expeditions e;
    EXPECT_EQ(
        Expeditions::ErrorOf<Ember::GameDesignException>([&] { e.Service().GetExpeditionConfig("zz"); }),
        "No expedition with id [ zz ] found");
    EXPECT_EQ(Expeditions::ErrorOf<Ember::GameDesignException>([&] { e.Service().GetGlobalLevel(9); }),
              "No global progress level of expeditions (level: [ 9 ]");
    EXPECT_EQ(e.Service().GetNextGlobalLevel()->Level(), 2);
    e.Data().CurrentGlobalLevel = 3;
    // Above the top level the answer is null and not an exception, unlike GetGlobalLevel for a
    // level without a row, so a caller must test for it.
    EXPECT_EQ(e.Service().GetNextGlobalLevel(), nullptr);
}

TEST(ExpeditionLookups, TheModeUnlocksByItsContentButTheDayResetsEitherWay) {
    Expeditions e;
    EXPECT_FALSE(e.Service().IsAvailable());
    EXPECT_TRUE(e.Service().IsNewDay(e.Data().ResetTs));
    e.locator.GetInstance<Meta::Managers::ContentManager>()->Unlock(
        *e.config->ContentTable()->Item("expeditions"));
    EXPECT_TRUE(e.Service().IsAvailable());
}

TEST(ExpeditionLookups, TheResetMarkIsClearedOnceViewed) {
    Expeditions e;
    e.Data().IsResetTodayFlag = true;
    auto processor = std::make_shared<
        Meta::CommandProcessor::Commands::Expeditions::ExpeditionMarkResetViewedCommandProcessor>();
    processor->Initialize(e.locator);
    processor->Process({});
    EXPECT_FALSE(e.Service().IsResetToday());
}

}  // namespace
