/*
 * Checks how a schedule moves through its slots, against an in-memory save and with times given as
 * offsets from one day start. Use fills the config tables and registers the restriction and log
 * doubles, and comes first in every world. Tests then activate a schedule or write a saved
 * position with Place, let the scheduler advance it, and compare the saved entry, the restriction
 * keys asked and the offers opened. Offers are read by draining a log, so a check of them covers
 * just the span since the previous drain.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "base/Format.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/RestrictionConfig.h"
#include "config/economy/ScheduleConfig.h"
#include "meta/progression/SchedulerService.h"
#include "meta/rules/IProcessor.h"
#include "records/progression/SchedulerData.h"
#include "records/serialization/HashEncoder.h"
#include "services/ILogger.h"

namespace {

using Meta::Managers::SchedulerService;
using Meta::Managers::SaveData::Schedule::ScheduleEntry;
using Meta::Managers::SaveData::Schedule::SchedulerData;
using ProgressionTesting::kDay;
using ProgressionTesting::kHour;
using Keys = std::vector<std::string>;

// Now, until a test moves the clock: six hours into the day that starts at kDay. The offset tells
// a duration counted from the day start apart from one counted from now: 43200 seconds end at kDay
// + 43200 in the first case and at kDay + 64800 in the second.
constexpr int64_t kSix = kDay + 6 * kHour;

// Restrictions answer by their key (true unless told otherwise), always asked without a context.
struct Restrictions final : Meta::Command::IProcessor {
    std::unique_ptr<Meta::Command::ExecutionConfig> GetDefaultConfig() override { return nullptr; }
    Meta::Command::VarPtr Execute(const Model::Configs::BonusConfig&, Meta::Command::ExecutionConfig*) override {
        throw Ember::NotSupportedException("no bonuses here");
    }
    Meta::Command::VarPtr Execute(const Model::Configs::RestrictionConfig& row,
                                  Meta::Command::ExecutionConfig* config) override {
        EXPECT_EQ(config, nullptr);
        asked.push_back(row.Key());
        auto it = verdicts.find(row.Key());
        // A key absent from verdicts passes, so a map holding just r_b = false blocks slot_b and
        // leaves slot_c open.
        return Meta::Command::BooleanVar::Of(it == verdicts.end() || it->second);
    }
    Meta::Command::VarPtr Execute(const boost::json::value&, Meta::Command::ExecutionConfig*) override {
        throw Ember::NotSupportedException("no rules here");
    }
    std::map<std::string, bool> verdicts;
    // Keys in the order asked, repeats included; an empty list shows that no restriction was
    // consulted.
    Keys asked;
};

struct Logger final : Meta::Managers::ILogger {
    void LogError(const std::string& message) override { errors.push_back(message); }
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
    Keys errors;
};

// Schedule "s": slots of Order 5 (no restriction), 15 (r_b) and 25 (r_c), each scheduling one
// offer; "t" has one slot.
struct Schedules {
    // Tests override single fields with designated initializers, which have to follow this
    // declaration order.
    bool looped = false;
    // How many candidate slots a refresh tries before it settles for the fallback.
    int fallbackMaxIterations = 3;
    int fallbackDuration = 7200;
    int durationA = 43200;
    const char* itemA = "items_a";
};

// Kept apart from the gtest fixture so that the table-driven test can build a new one per case,
// with no save, clock or log carried over.
struct World {
    void Use(const Schedules& s) {
        p.config.SetTable("schedule", Ember::Format(R"({{
            "s": {{"key": "s", "IsLooped": {0}, "FallbackMaxIterations": {1}, "FallbackDuration": {2}}},
            "t": {{"key": "t", "FallbackMaxIterations": 1, "FallbackDuration": 60}}}})",
                                                    s.looped ? "true" : "false", s.fallbackMaxIterations,
                                                    s.fallbackDuration));
        // slot_c stands first although its Order is the highest, while the tests expect slot_a to
        // run first: the sequence has to come from Order and not from the row position.
        p.config.SetTable("scheduleNested", Ember::Format(R"({{
            "slot_c": {{"key": "slot_c", "ScheduleId": "s", "Order": 25, "ItemId": "items_c", "DurationInSeconds": 86400, "RestrictionId": "r_c"}},
            "slot_a": {{"key": "slot_a", "ScheduleId": "s", "Order": 5, "ItemId": "{1}", "DurationInSeconds": {0}, "RestrictionId": ""}},
            "slot_b": {{"key": "slot_b", "ScheduleId": "s", "Order": 15, "ItemId": "items_b", "DurationInSeconds": 86400, "RestrictionId": "r_b"}},
            "slot_t": {{"key": "slot_t", "ScheduleId": "t", "Order": 1, "ItemId": "items_a", "DurationInSeconds": 100}}}})",
                                                          s.durationA, s.itemA));
        p.config.SetTable("scheduleOffer", R"({"items_a": {"key": "items_a"}, "items_b": {"key": "items_b"},
            "items_c": {"key": "items_c"}})");
        // Each item links to one offer, so one scheduled slot shows up as one Add line.
        p.config.SetTable("scheduleOfferNested", R"({
            "a": {"key": "a", "LinkId": "items_a", "OfferId": "lobby_gold_pack"},
            "b": {"key": "b", "LinkId": "items_b", "OfferId": "bank_gems_small"},
            "c": {"key": "c", "LinkId": "items_c", "OfferId": "lobby_hero_ash_mage"}})");
        p.config.SetTable("restriction", R"({"r_b": {"key": "r_b"}, "r_c": {"key": "r_c"}})");
        p.locator.Register<Meta::Command::IProcessor>(restrictions);
        p.locator.Register<Meta::Managers::ILogger>(logger);
    }

    SchedulerService& Scheduler() { return p.Get<SchedulerService>(); }
    SchedulerData& Save() { return p.Section<SchedulerData>(); }
    const Model::Configs::ScheduleConfig& Row(const std::string& key) { return *p.config->ScheduleTable()->Item(key); }
    ScheduleEntry Entry(const std::string& key = "s") { return Save().ScheduledEntries.Item(key); }
    // Puts a schedule at a chosen position without running the scheduler. It writes both halves of
    // the save, the active list and the entry, and appends the key just when it is missing, so
    // placing a schedule twice moves it instead of listing it twice. A refreshAt at or before the
    // clock makes it due.
    void Place(int32_t order, int64_t refreshAt, const std::string& key = "s") {
        if (std::find(Save().ActiveSchedules.begin(), Save().ActiveSchedules.end(), key) ==
            Save().ActiveSchedules.end()) {
            Save().ActiveSchedules.push_back(key);
        }
        ScheduleEntry entry;
        entry.Order = order;
        entry.RefreshAt = refreshAt;
        Save().ScheduledEntries.SetItem(key, entry);
    }
    // The offers the items opened since the last call, with their expiry.
    Keys Scheduled() {
        Keys added;
        for (const auto& line : p.offers->log) {
            if (line.rfind("Add(", 0) == 0) added.push_back(line);
        }
        // Both the log and the held offers are emptied, so the next phase starts with no offer
        // open and reports later additions alone.
        p.offers->log.clear();
        p.offers->offers.clear();
        return added;
    }

    ProgressionTesting::Progression p;
    std::shared_ptr<Restrictions> restrictions = std::make_shared<Restrictions>();
    std::shared_ptr<Logger> logger = std::make_shared<Logger>();
};

struct SchedulerTest : ::testing::Test, World {};

TEST_F(SchedulerTest, ActivationRunsTheFirstSlotFromTheStartOfTheDay) {
    Use({});
    Scheduler().ActivateSchedule(Row("s"));
    EXPECT_EQ(Save().ActiveSchedules, (Keys{"s"}));
    EXPECT_EQ(Entry().Order, 5);
    EXPECT_EQ(Entry().RefreshAt, kDay + 43200);
    // Scheduled for RefreshAt minus now: 21600 seconds.
    EXPECT_EQ(Scheduled(), (Keys{Ember::Format("Add(lobby_gold_pack, {0})", kSix + 21600)}));
    EXPECT_TRUE(Scheduler().IsScheduleActivated(Row("s")));
    EXPECT_FALSE(Scheduler().IsScheduleActivated(Row("t")));
    EXPECT_EQ(Scheduler().GetNextRefresh(std::string("s")), kDay + 43200);
    // RefreshAt is the first second outside the slot: active at 43199, over at 43200. The new-day
    // check turns true at that same second, which leaves neither gap nor overlap.
    EXPECT_TRUE(Scheduler().IsScheduleActive("s", kDay + 43199));
    EXPECT_FALSE(Scheduler().IsScheduleActive("s", kDay + 43200));
    EXPECT_FALSE(Scheduler().IsNewDay(kDay + 43199));
    EXPECT_TRUE(Scheduler().IsNewDay(kDay + 43200));

    // Activating again changes nothing: the schedule is not due.
    Scheduler().ActivateSchedule(Row("s"));
    EXPECT_EQ(Save().ActiveSchedules, (Keys{"s"}));
    EXPECT_TRUE(Scheduled().empty());

    // Due at its RefreshAt exactly; the next slot's restriction is asked and holds.
    p.clock->SetTimestamp(kDay + 43200);
    Scheduler().ProcessNewDay(kDay + 43200);
    EXPECT_EQ(Entry().Order, 15);
    // slot_b counts from the day start too, not from the end of slot_a, so it runs for half a day
    // after the switch.
    EXPECT_EQ(Entry().RefreshAt, kDay + 86400);
    EXPECT_EQ(restrictions->asked, (Keys{"r_b"}));
    EXPECT_EQ(Scheduled(), (Keys{Ember::Format("Add(bank_gems_small, {0})", kDay + 86400)}));
}

TEST_F(SchedulerTest, ASlotShorterThanTheTimeSinceMidnightIsDueAtTheNextCheck) {
    Use({.durationA = 3600});
    Scheduler().ActivateSchedule(Row("s"));
    EXPECT_EQ(Entry().Order, 5);
    EXPECT_EQ(Entry().RefreshAt, kDay + 3600);
    // The expiry equals RefreshAt even though that is behind the clock: kDay + 21600 - 18000 =
    // kDay + 3600. The offer is still added, with a negative time left.
    EXPECT_EQ(Scheduled(), (Keys{Ember::Format("Add(lobby_gold_pack, {0})", kSix - 18000)}));
    EXPECT_TRUE(Scheduler().NeedRefreshSchedule(kSix));
    Scheduler().RefreshSchedule();
    EXPECT_EQ(Entry().Order, 15);
}

// Each case says where one refresh lands from a saved order, which restrictions it asks on the way
// and what it opens. The search begins behind the saved order, so from 5 the first candidate is
// 15. When it ends without a slot, no offer opens and RefreshAt becomes the day start plus the
// fallback duration.
TEST_F(SchedulerTest, WhereEachRefreshGoesFromASavedPosition) {
    const struct {
        const char* name;
        Schedules schedules;
        std::map<std::string, bool> verdicts;
        int32_t savedOrder;
        int32_t order;
        int64_t refreshAt;
        Keys asked;
        Keys scheduled;
    } cases[] = {
        {"past the last slot, not looped: the fallback from the day start", {}, {}, 25, 25, kDay + 7200, {}, {}},
        {"past the last slot, looped: the first slot again",
         {.looped = true},
         {},
         25,
         5,
         kDay + 43200,
         {},
         {Ember::Format("Add(lobby_gold_pack, {0})", kDay + 43200)}},
        {"two candidates restricted: the second one's order and the fallback",
         {.fallbackMaxIterations = 2},
         {{"r_b", false}, {"r_c", false}},
         5,
         25,
         kDay + 7200,
         {"r_b", "r_c"},
         {}},
        {"a restricted candidate is skipped for the next",
         {},
         {{"r_b", false}},
         5,
         25,
         kDay + 86400,
         {"r_b", "r_c"},
         {Ember::Format("Add(lobby_hero_ash_mage, {0})", kDay + 86400)}},
        {"no candidate tried: the order of the slot at index 0",
         {.fallbackMaxIterations = 0},
         {},
         15,
         5,
         kDay + 7200,
         {},
         {}},
        {"a saved order above every slot restarts at the first",
         {},
         {},
         99,
         5,
         kDay + 43200,
         {},
         {Ember::Format("Add(lobby_gold_pack, {0})", kDay + 43200)}},
        {"a slot without an item counts as restricted",
         {.fallbackMaxIterations = 1, .itemA = "nothing"},
         {},
         25,
         25,
         kDay + 7200,
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World t;
        t.Use(c.schedules);
        t.restrictions->verdicts = c.verdicts;
        // One second before the day start makes every case due and differs from every expected
        // RefreshAt, so an untouched entry can't pass.
        t.Place(c.savedOrder, kDay - 1);
        t.Scheduler().RefreshSchedule();
        EXPECT_EQ(t.Entry().Order, c.order);
        EXPECT_EQ(t.Entry().RefreshAt, c.refreshAt);
        EXPECT_EQ(t.restrictions->asked, c.asked);
        EXPECT_EQ(t.Scheduled(), c.scheduled);
    }
}

TEST_F(SchedulerTest, ASlotWithoutAnItemIsLoggedAndTheScheduleMovesOn) {
    Use({.itemA = "nothing"});
    Scheduler().ActivateSchedule(Row("s"));
    EXPECT_EQ(Entry().Order, 15);
    EXPECT_EQ(Scheduled(), (Keys{Ember::Format("Add(bank_gems_small, {0})", kDay + 86400)}));
    EXPECT_EQ(logger->errors, (Keys{"Schedule s: slot slot_a names no schedule item: nothing"}));

    // Every later candidate restricted as well: the fallback, and the reset goes on.
    restrictions->verdicts = {{"r_b", false}, {"r_c", false}};
    // Order -1 lies below every slot, so the search starts at order 5. slot_a has no item and
    // slot_b and slot_c are refused, which uses up the three iterations and leaves the last
    // candidate's order, 25.
    Place(-1, kDay);
    Scheduler().RefreshSchedule();
    EXPECT_EQ(Entry().Order, 25);
    EXPECT_EQ(Entry().RefreshAt, kDay + 7200);
}

TEST_F(SchedulerTest, DeactivationForgetsThePositionAndRemovedSchedulesLeaveTheSave) {
    Use({});
    Scheduler().ActivateSchedule(Row("s"));
    // Moves off the first slot, so that order 5 after the second activation proves the position
    // was dropped.
    Place(15, kDay + 86400);
    Scheduler().DeactivateSchedule(Row("s"));
    EXPECT_TRUE(Save().ActiveSchedules.empty());
    EXPECT_FALSE(Save().ScheduledEntries.ContainsKey("s"));
    EXPECT_EQ(Scheduler().GetNextRefresh(std::string("s")), -1);
    (void)Scheduled();
    Scheduler().ActivateSchedule(Row("s"));
    EXPECT_EQ(Entry().Order, 5);
    // The first activation's offer was drained above, so the one counted here comes from the
    // second.
    EXPECT_EQ(Scheduled().size(), 1U);

    // A key the schedule table no longer holds goes with its entry at the next refresh.
    Place(3, kDay + 86400, "gone");
    // The entry of "gone" is not due before kDay + 86400, yet it is removed now: the cleanup does
    // not wait for the due time.
    Scheduler().RefreshSchedule();
    EXPECT_EQ(Save().ActiveSchedules, (Keys{"s"}));
    EXPECT_FALSE(Save().ScheduledEntries.ContainsKey("gone"));

    EXPECT_EQ(Scheduler().GetNextRefresh(std::nullopt), -1);
    EXPECT_EQ(Scheduler().GetNextRefresh(std::string()), -1);
    EXPECT_EQ(Scheduler().GetNextRefresh(std::string("unknown")), -1);
}

TEST_F(SchedulerTest, TheDueCheckStopsAtTheEarliestRefreshAndNeverWrites) {
    Use({});
    Scheduler().ActivateSchedule(Row("s"));
    // Not seen until the next refresh: the check does not read the list before kDay + 43200.
    Save().ActiveSchedules.push_back("t");
    EXPECT_FALSE(Scheduler().NeedRefreshSchedule(kSix));
    EXPECT_FALSE(Scheduler().IsScheduleActive("t", kSix));
    EXPECT_TRUE(Scheduler().NeedRefreshSchedule(kDay + 43200));
    // A positive due check leaves making the entry to RefreshSchedule, so asking does not alter
    // the save.
    EXPECT_FALSE(Save().ScheduledEntries.ContainsKey("t"));
    Scheduler().RefreshSchedule();
    EXPECT_EQ(Entry("t").Order, 1);
    EXPECT_EQ(Entry("t").RefreshAt, kDay + 100);
}

TEST_F(SchedulerTest, AnActiveKeyWithoutAnEntryIsDueWithoutBeingMade) {
    Use({});
    Save().ActiveSchedules.push_back("s");
    Meta::Utils::Serialization::HashEncoder encoder;
    // The hash covers more than the entry count checked below; a lookup that inserted a default
    // entry would change it.
    const int32_t before = encoder.CalcHash(Save());
    EXPECT_TRUE(Scheduler().IsNewDay(kSix));
    EXPECT_EQ(encoder.CalcHash(Save()), before);
    EXPECT_EQ(Save().ScheduledEntries.Count(), 0);
    // Initialization makes the entry that the check left out, at the first slot.
    Scheduler().InitializeSystem();
    EXPECT_EQ(Entry().Order, 5);
}

}  // namespace
