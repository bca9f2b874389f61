/*
 * Checks how hero talents open, are upgraded and are flagged as new, and how their section is
 * hashed, saved and replayed. The Talents fixture swaps in small config tables, so the expected
 * prices and limits can be worked out by hand. Raising a hero through Manager() makes entries
 * appear in the talent section; the service then reads and changes them, takes gold and publishes
 * events on the bus. Tests call ClearOrder() after their setup so that only the events of the step
 * under test are counted. Replay adds the command layer on top and compares full state hashes.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "base/Exceptions.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "meta/army/HeroTalentEvents.h"
#include "meta/army/HeroTalentService.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "meta/state/JournalExceptions.h"
#include "meta/state/JournalHelper.h"
#include "records/army/HeroTalentSaveData.h"
#include "records/army/PlayerData.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/core/SaveDataFile.h"
#include "records/serialization/HashEncoder.h"

namespace {

using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;
using Meta::Managers::EventHeroTalentLevelChanged;
using Meta::Managers::EventHeroTalentNewStatusChanged;
using Meta::Managers::HeroTalentService;
using Meta::Managers::SaveData::HeroTalent::HeroTalentSaveData;
using Meta::Managers::SaveData::HeroTalent::TalentSaveData;
namespace SaveDataFile = Meta::Managers::SaveData::SaveDataFile;

// h climbs to 6. Its first talent t has levels 1..5 (level n costs 10n gold); late opens at 5
// and has six levels, so its sixth finds no price row on t. orphan names no hero row.
struct Talents : HeroTesting::Heroes {
    Talents() : Heroes(true) {
        config.SetTable("hero", R"({
          "h": {"Key": "h", "SquadInfoName": "h"},
          "g": {"Key": "g", "SquadInfoName": "g"}
        })");
        // Builds six level rows for h, h_1 to h_6, with a comma before each but the first. g gets
        // a single level, which is enough to open solo.
        std::string levels = "{";
        for (int i = 1; i <= 6; ++i) {
            levels += std::string(i > 1 ? "," : "") + "\"h_" + std::to_string(i) + "\": {\"Key\": \"h_" +
                      std::to_string(i) + "\", \"HeroId\": \"h\", \"Level\": " + std::to_string(i) +
                      ", \"ShardsRequired\": 1}";
        }
        levels += R"(, "g_1": {"Key": "g_1", "HeroId": "g", "Level": 1, "ShardsRequired": 1}})";
        config.SetTable("heroLevel", levels);
        config.SetTable("heroTalent", R"({
          "t": {"Key": "t", "HeroId": "h", "RequiredLevel": 1},
          "late": {"Key": "late", "HeroId": "h", "RequiredLevel": 5},
          "solo": {"Key": "solo", "HeroId": "g", "RequiredLevel": 1},
          "orphan": {"Key": "orphan", "HeroId": "ghost", "RequiredLevel": 1}
        })");
        std::string rows = "{";
        // Appends one price row keyed by talent and level, such as t_4. rows starts as an opening
        // brace, so a size above 1 means a row is already there and a comma is needed. The closing
        // brace is added when the table is set.
        const auto row = [&](const std::string& talent, int level, int price) {
            const std::string key = talent + "_" + std::to_string(level);
            rows += std::string(rows.size() > 1 ? "," : "") + "\"" + key + "\": {\"Key\": \"" + key +
                    "\", \"HeroTalentId\": \"" + talent + "\", \"Level\": " + std::to_string(level) +
                    ", \"UpgradePrice\": " + std::to_string(price) + ", \"UpgradeCurrency\": \"gold\"}";
        };
        for (int i = 1; i <= 5; ++i) row("t", i, 10 * i);
        // The price of 1000 is far from t's 10 to 50, so the gold left after buying late shows
        // which talent's row was charged.
        for (int i = 1; i <= 6; ++i) row("late", i, 1000);
        row("solo", 1, 5);
        row("orphan", 1, 5);
        config.SetTable("heroTalentLevel", rows + "}");
    }

    HeroTalentService& Service() { return *locator.GetInstance<HeroTalentService>(); }
    // This overload hides the inherited Saved(currency) by C++ name lookup; the using declaration
    // below brings it back, so Saved() and Saved("gold") both work.
    HeroTalentSaveData& Saved() { return Section<HeroTalentSaveData>(); }
    using Economy::Saved;
    const Model::Configs::HeroTalentConfig& Talent(const std::string& key) {
        return *config->HeroTalentTable()->Item(key);
    }
    // Flattens the recorded events to text such as h/t/true, in the order they were published, so
    // one comparison covers both content and order.
    std::vector<std::string> NewStatusEvents() const {
        std::vector<std::string> lines;
        for (const auto* e : Of<EventHeroTalentNewStatusChanged>()) {
            lines.push_back(e->HeroId + "/" + e->HeroTalentId + "/" + (e->IsNew ? "true" : "false"));
        }
        return lines;
    }
};

// Returns the message of a game logic exception, or a fixed text that matches no expected message
// when nothing was thrown. Other exception types pass through and fail the test.
template <class F>
std::string Failure(F&& f) {
    try {
        f();
    } catch (const Ember::GameLogicMetaException& e) {
        return e.what();
    }
    return "no failure";
}

TEST(HeroTalents, TalentsOpenAtTheirRequiredLevelOnce) {
    Talents w;
    EXPECT_TRUE(w.Service().GetHeroTalentInfo("t").IsLocked());
    // The first card makes h owned at level 1, which already meets t's required level, so t opens
    // at level 1 and is marked new.
    w.Manager().AddHeroCard("h", 1);
    EXPECT_EQ(w.Saved().Talents, (std::vector<TalentSaveData>{{"t", 1, true}}));
    EXPECT_EQ(w.NewStatusEvents(), (std::vector<std::string>{"h/t/true"}));

    for (int level = 2; level <= 4; ++level) {
        w.Manager().SetLevel("h", level, false);
        // A talent without an entry reads as the empty info, not as an error.
        EXPECT_EQ(w.Service().GetHeroTalentInfo("late"), HeroTalentService::InfoStruct::Empty()) << level;
    }
    w.Manager().SetLevel("h", 5, false);
    // Going on to level 6 must not open late again; the event list below holds one line for each
    // talent however often the hero's level changes.
    w.Manager().SetLevel("h", 6, false);
    EXPECT_EQ(w.Service().GetHeroTalentInfo("late"), (HeroTalentService::InfoStruct{"late", 1, true}));
    EXPECT_EQ(w.NewStatusEvents(), (std::vector<std::string>{"h/t/true", "h/late/true"}));

    // Save-list order, filtered by hero; the battle input takes the current level rows.
    w.Service().SetTalentLevel("solo", 1);
    std::vector<std::string> keys;
    for (const auto& info : w.Service().GetHeroTalentInfoAll("h")) keys.push_back(info.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"t", "late"}));
    std::vector<std::string> rows;
    for (const auto* row : w.Service().GetHeroTalentLevels("h")) rows.push_back(row->Key());
    EXPECT_EQ(rows, (std::vector<std::string>{"t_1", "late_1"}));
}

TEST(HeroTalents, StartUpOpensTheTalentsOfEveryFoundHeroInRosterOrder) {
    Talents w;
    // g is stored before h, and the events follow that order. h at 5 just reaches late's required
    // level, so both of its talents open.
    w.Stored("g", 1, 0);
    w.Stored("h", 5, 0);
    w.Service().InitializeSystem();
    EXPECT_EQ(w.NewStatusEvents(), (std::vector<std::string>{"g/solo/true", "h/t/true", "h/late/true"}));
    // A second start finds the entries in place and publishes nothing, so the count stays at 3.
    w.Service().InitializeSystem();
    EXPECT_EQ(w.NewStatusEvents().size(), 3U);
}

TEST(HeroTalents, AnUpgradeIsBoundByTheHeroLevelAndPaidFromTheFirstTalent) {
    Talents w;
    w.Saved("gold") = 100;
    w.Manager().AddHeroCard("h", 1);
    w.Manager().SetLevel("h", 3, false);
    w.Service().SetTalentLevel("t", 3);
    w.ClearOrder();

    // The limit is checked against the level asked for: t would go to 4 while the hero is at 3.
    // The refusal comes before payment, so the gold is untouched.
    EXPECT_EQ(Failure([&] { w.Service().UpgradeHeroTalent("t"); }),
              "Can't upgrade talent, hero level is not enough, key: t, hero: h, requested level: 4, hero level: 3");
    EXPECT_EQ(w.Saved("gold"), 100);

    w.Manager().SetLevel("h", 4, false);
    EXPECT_TRUE(w.Service().IsTalentUpgradeAvailable("t"));
    w.ClearOrder();
    w.Service().UpgradeHeroTalent("t");
    // Level 4 costs 10 * 4 = 40, so 100 becomes 60. The row of the level being bought is the one
    // charged, as the item id t_4 confirms.
    EXPECT_EQ(w.Saved("gold"), 60);
    const auto paid = w.bus->CurrencyEvents();
    ASSERT_EQ(paid.size(), 1U);
    EXPECT_EQ(paid[0].Category, "hero_talent");
    EXPECT_EQ(paid[0].ItemId, "t_4");
    EXPECT_EQ(w.Saved().GetTalentLevel("t"), 4);
    const auto changed = w.Of<EventHeroTalentLevelChanged>();
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed[0]->HeroId + "/" + changed[0]->HeroTalentId + "/" + std::to_string(changed[0]->CurrentTalentLevel),
              "h/t/4");
    // Talent and hero are now both at 4, so the next step is closed until the hero rises.
    EXPECT_FALSE(w.Service().IsTalentUpgradeAvailable("t"));

    // A refused payment changes nothing.
    w.Manager().SetLevel("h", 5, false);
    // One short of the 50 that level 5 costs. The hero level is raised first so that payment is
    // the only reason left to refuse.
    w.Saved("gold") = 49;
    w.ClearOrder();
    EXPECT_EQ(Failure([&] { w.Service().UpgradeHeroTalent("t"); }), "Not enough currency, type: gold, amount: 50");
    EXPECT_EQ(w.Saved().GetTalentLevel("t"), 4);
    EXPECT_EQ(w.Saved("gold"), 49);
    EXPECT_TRUE(w.Of<EventHeroTalentLevelChanged>().empty());
}

TEST(HeroTalents, TheHighestLevelIsASilentStopAndAMissingEntryIsBoughtFromLevelOne) {
    Talents w;
    w.Saved("gold") = 100;
    w.Manager().AddHeroCard("h", 1);
    w.Manager().SetLevel("h", 6, false);
    w.Service().SetTalentLevel("t", 5);
    w.ClearOrder();
    // t is at 5, its last row. The call returns without an exception, a charge or a message, so a
    // caller can't tell from the return that nothing was bought.
    w.Service().UpgradeHeroTalent("t");
    EXPECT_EQ(w.Saved().GetTalentLevel("t"), 5);
    EXPECT_EQ(w.Saved("gold"), 100);
    EXPECT_TRUE(w.bus->messages.empty());
    // Availability stays true here: t at 5 is below the hero's 6, though t has no sixth row. A
    // true answer therefore doesn't promise that an upgrade will change the level.
    EXPECT_TRUE(w.Service().IsTalentUpgradeAvailable("t"));
    EXPECT_EQ(HeroTalentService::GetTalentLevelConfig(w.Talent("t"), 6), nullptr);
    EXPECT_EQ(HeroTalentService::GetTalentLevelConfig(w.Talent("t"), 5)->Key(), "t_5");

    // late at 5 asks t for a sixth price row, which it lacks.
    w.Service().SetTalentLevel("late", 5);
    EXPECT_EQ(Failure([&] { w.Service().UpgradeHeroTalent("late"); }),
              "Invalid database: talent key late and level 6 is not presented");
    // orphan has no entry, so level 1 is requested. Its hero key has no row, hence no first talent
    // to take a price from, even though orphan_1 exists.
    EXPECT_EQ(Failure([&] { w.Service().UpgradeHeroTalent("orphan"); }),
              "Invalid database: talent key orphan and level 1 is not presented");

    Talents fresh;
    fresh.Saved("gold") = 100;
    fresh.Manager().AddHeroCard("h", 1);
    fresh.ClearOrder();
    // late requires level 5 and the hero is at 1, yet the purchase goes through: an upgrade
    // compares the requested level with the hero's, here 1 with 1, and not with RequiredLevel. It
    // costs t_1's 10, leaving 90.
    fresh.Service().UpgradeHeroTalent("late");
    EXPECT_EQ(fresh.Saved().Talents.back(), (TalentSaveData{"late", 1, true}));
    EXPECT_EQ(fresh.Saved("gold"), 90);
    // An entry created by buying is marked new but publishes no new-status event, unlike one
    // opened by the hero's level.
    EXPECT_TRUE(fresh.NewStatusEvents().empty());
}

TEST(HeroTalents, SetNewPublishesWithoutAnEntryAndUnknownKeysFail) {
    Talents w;
    w.Manager();
    // No entry exists for t yet. The event goes out all the same, and the call must not create an
    // entry as a side effect.
    w.Service().SetNew("t", false);
    EXPECT_TRUE(w.Saved().Talents.empty());
    EXPECT_EQ(w.NewStatusEvents(), (std::vector<std::string>{"h/t/false"}));

    w.Manager().AddHeroCard("h", 1);
    w.Service().SetNew("t", false);
    EXPECT_FALSE(w.Saved().IsTalentNew("t"));

    EXPECT_EQ(Failure([&] { w.Service().SetNew("x", true); }), "Invalid talent id: x");
    EXPECT_EQ(Failure([&] { w.Service().UpgradeHeroTalent("x"); }), "Invalid talent id: x");
    EXPECT_EQ(Failure([&] { w.Service().UpgradeHeroTalent(""); }), "Invalid talent id: ");
    // The availability query answers false for an unknown key, where the changing calls throw.
    EXPECT_FALSE(w.Service().IsTalentUpgradeAvailable("x"));
}

TEST(HeroTalentSection, EncodesItsListAndKeepsItsHashThroughAFile) {
    Meta::Utils::Serialization::HashEncoder encoder;
    HeroTalentSaveData data;
    const int32_t empty = encoder.CalcHash(data);
    data.SetTalentLevel("t", 2);
    data.SetTalentLevel("late", 1);
    data.SetTalentNew("t", false);
    const int32_t filled = encoder.CalcHash(data);
    EXPECT_NE(filled, empty);
    // Only the new flag of late changes here, so the differing hash shows two things: flags are
    // encoded, and an entry made by SetTalentLevel starts out as new.
    data.SetTalentNew("late", false);
    EXPECT_NE(encoder.CalcHash(data), filled);

    const std::string text = SaveDataFile::Write<HeroTalentSaveData>(data);
    const auto reread = SaveDataFile::Read<HeroTalentSaveData>(text);
    // Comparing the lists directly also checks the order of the entries, which callers see in
    // GetHeroTalentInfoAll.
    EXPECT_EQ(static_cast<HeroTalentSaveData&>(*reread).Talents, data.Talents);
    EXPECT_EQ(encoder.CalcHash(*reread), encoder.CalcHash(data));
}

// The state as the server replays it: a born player owning h at level 4, t at 3.
struct Replay : Talents {
    Replay() {
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        serverClock->SetNow(EconomyTesting::kNow);
        Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
        Economy::Saved("gold") = 500;
        Stored("h", 4, 0);
        // The entry is written straight into the section with its new flag off, so t starts at 3
        // without going through the service. Manager() comes last, once all rows are in place, and
        // every Hash() a test takes follows it.
        Saved().Talents.emplace_back("t", 3, false);
        Manager();
    }
    int32_t Hash() {
        return locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
    // The exception is returned and not thrown, so a test can look at the state after a failure
    // before it rethrows to check the type.
    std::exception_ptr Run(const JournalRecord& record) {
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
    int64_t Index() { return Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index; }
};

TEST(HeroTalentCommands, AnUpgradeReplaysOnAnotherStateAndAFailedOneLeavesNoTrace) {
    const char* data = R"({"TalentKey":"t"})";
    Replay device;
    const int32_t h0 = device.Hash();
    EXPECT_EQ(device.Run(JournalRecord(1, EconomyTesting::kNow, "HeroTalentUpgradeCommand", data)), nullptr);
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    EXPECT_EQ(device.Saved().GetTalentLevel("t"), 4);

    Replay server;
    EXPECT_EQ(server.Hash(), h0);
    // The server state starts at h0 and gets the device's result h1 inside the record; replaying
    // the same upgrade from 3 to 4 must end on that hash.
    EXPECT_EQ(server.Run(JournalRecordExtended(1, EconomyTesting::kNow, h1, "HeroTalentUpgradeCommand", data)),
              nullptr);
    EXPECT_EQ(server.Hash(), h1);

    // t is now at the hero's level.
    const auto failure = device.Run(JournalRecord(2, EconomyTesting::kNow, "HeroTalentUpgradeCommand", data));
    ASSERT_NE(failure, nullptr);
    EXPECT_THROW(std::rethrow_exception(failure), Meta::Exceptions::Journal::ExecuteException);
    EXPECT_EQ(device.Hash(), h1);
    EXPECT_EQ(device.Index(), 1);

    // Id 2 is used again: the failed command did not move the index past 1, so 2 is still the next
    // record.
    EXPECT_EQ(device.Run(JournalRecord(2, EconomyTesting::kNow, "HeroTalentSetNewCommand",
                                       R"({"TalentKey":"t","IsNew":true})")),
              nullptr);
    EXPECT_TRUE(device.Saved().IsTalentNew("t"));
}

}  // namespace
