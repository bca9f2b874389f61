/*
 * Checks how a fuse turns several squads into one troop of the next rarity: its price, the level
 * chances, the two random draws, the events that follow and the refusals that must change nothing.
 * Temple builds the world from JSON tables and records race reports, analytics and criteria
 * progress; race and criteria notes merge with the bus messages into one timeline. Some tests call
 * the fuse manager directly, while Replay runs a fuse as a journal command on two worlds. The
 * saved random seed links them, since equal seeds and squads must give equal results.
 */
#include <gtest/gtest.h>

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FormationFixture.h"
#include "base/Exceptions.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/QuestCriteriaConfigs.h"
#include "meta/army/EventTempleFuse.h"
#include "meta/army/SquadEvents.h"
#include "meta/army/SquadsFuseManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/state/JournalExceptions.h"
#include "meta/state/JournalHelper.h"
#include "meta/state/Random.h"
#include "records/core/JournalIndexSaveData.h"
#include "records/core/RandomData.h"
#include "services/IAnalyticsManager.h"

namespace {

using FormationTesting::SquadPtr;
using Meta::Army::SquadData;
using Meta::Managers::TempleFuseChances;

// Common and rare fuses cost gold, epic ones gems.
const char* const kRarities = R"({
  "common": {"Key": "common", "Order": 0, "FusePriceCurreny": "gold", "FusePrice": 10},
  "rare": {"Key": "rare", "Order": 1, "FusePriceCurreny": "gold", "FusePrice": 20},
  "epic": {"Key": "epic", "Order": 2, "FusePriceCurreny": "gems", "FusePrice": 30},
  "legendary": {"Key": "legendary", "Order": 3, "FusePriceCurreny": "gold", "FusePrice": 40}
})";

// Top levels: footman 3, archer 2, the rares 4 but squire 2, sage 3, dragon 2. paladin is
// banned from fusing.
const char* const kTroops = R"({
  "footman": {"Key": "footman", "SquadInfoName": "footman_squad", "RarityId": "common"},
  "archer": {"Key": "archer", "SquadInfoName": "archer_squad", "RarityId": "common"},
  "knight": {"Key": "knight", "SquadInfoName": "knight_squad", "RarityId": "rare"},
  "ranger": {"Key": "ranger", "SquadInfoName": "ranger_squad", "RarityId": "rare"},
  "paladin": {"Key": "paladin", "SquadInfoName": "paladin_squad", "RarityId": "rare"},
  "squire": {"Key": "squire", "SquadInfoName": "squire_squad", "RarityId": "rare"},
  "sage": {"Key": "sage", "SquadInfoName": "sage_squad", "RarityId": "epic"},
  "dragon": {"Key": "dragon", "SquadInfoName": "dragon_squad", "RarityId": "legendary"}
})";

// Builds the level table as JSON, one row per level from 1 to the troop's top, such as "footman_3"
// with a Power of 30. The last row is what makes a top level, so changing a number in tops changes
// the limits that the chance and refusal cases expect.
std::string TroopLevels() {
    const std::vector<std::pair<std::string, int>> tops{{"footman", 3}, {"archer", 2}, {"knight", 4},
                                                        {"ranger", 4},  {"paladin", 4}, {"squire", 2},
                                                        {"sage", 3},    {"dragon", 2}};
    std::string text = "{";
    for (const auto& [troop, top] : tops) {
        for (int level = 1; level <= top; ++level) {
            const std::string key = troop + "_" + std::to_string(level);
            // The text starts as "{", so a length above 1 means a row is already there and a comma
            // is due.
            if (text.size() > 1) text += ",";
            text += "\"" + key + "\": {\"Key\": \"" + key + "\", \"TroopId\": \"" + troop +
                    "\", \"Level\": " + std::to_string(level) + ", \"Power\": " + std::to_string(level * 10) + "}";
        }
    }
    return text + "}";
}

// Turns each report into one line, such as "race knight_2 x1 source 11 at 1700000000", and hands
// it to the callback, which lets the owner place it among the bus events.
struct Race final : Meta::Managers::RaceService {
    explicit Race(std::function<void(const std::string&)> note) : note_(std::move(note)) {}
    bool Add(const Meta::Progression::TroopsAcquireData& data, int64_t timestamp) override {
        note_("race " + data.TroopsLevelConfig->Key() + " x" + std::to_string(data.Count) + " source " +
              std::to_string(static_cast<int>(data.Source)) + " at " + std::to_string(timestamp));
        return false;
    }
    std::function<void(const std::string&)> note_;
};

struct Analytics final : Meta::Managers::IAnalyticsManager {
    void AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property, std::any value) override {
        // The cast accepts exactly a std::string; another type, even a const char*, throws
        // std::bad_any_cast. The owner is kept as an address, to be compared and not read.
        fields.push_back({owner, property, std::any_cast<std::string>(value)});
    }
    void CopyPayloadField(const void*, const void*, Meta::Managers::PayloadProperty) override {}
    struct Field {
        const void* Owner;
        Meta::Managers::PayloadProperty Property;
        std::string Value;
    };
    std::vector<Field> fields;
};

// The formation world with rarities, the fuse's collaborators recorded, and a born player
// holding gold. Race reports and criteria progress join the bus events in one timeline.
struct Temple : FormationTesting::World {
    Temple() {
        config.SetTable("rarity", kRarities);
        config.SetTable("troops", kTroops);
        config.SetTable("troopsLevel", TroopLevels());
        config.SetTable("constants", R"({"MergeRewardBattlePass": 5, "MinTroopLevelForMergeRewardBattlePass": 2,
                                         "UnitSetBannedFromFuseId": "fuse_banned"})");
        config.SetTable("unitSet", R"({"fuse_banned": {"Key": "fuse_banned"}})");
        config.SetTable("unitSetNested",
                        R"({"fuse_banned_paladin": {"Key": "fuse_banned_paladin", "UnitSetId": "fuse_banned",
                                                    "Unit": "paladin"}})");
        // The callback holds this, so a Temple must stay where it was built: after a copy or move
        // the race service would still write to the old object.
        locator.Register<Meta::Managers::RaceService>(
            std::make_shared<Race>([this](const std::string& line) { Note(line); }));
        locator.Register<Meta::Managers::IAnalyticsManager>(analytics);
        locator.Register<Meta::Managers::ICriteriaUIHelper>(std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
        Section<Meta::Managers::SaveData::PlayerData>().WasBorn = true;
        // A fixed start, so that comparing with 12345 later tells whether a draw was saved.
        Section<Meta::Managers::SaveData::RandomData>().RandomSeed = 12345;
        Start();
        Saved("gold") = 1000;
    }

    Meta::Managers::SquadsFuseManager& Fuse() { return *locator.GetInstance<Meta::Managers::SquadsFuseManager>(); }
    Meta::Managers::SquadsManager& Found() { return *locator.GetInstance<Meta::Managers::SquadsManager>(); }
    Model::Configs::TroopsConfig& Troop(const std::string& key) { return *config->TroopsTable()->Item(key); }
    // A reference into the save: reading it shows how far the draws have got, and writing it
    // chooses the next ones.
    int32_t& Seed() { return Section<Meta::Managers::SaveData::RandomData>().RandomSeed; }
    // The order of the keys matters, because the second draw of a fuse picks by position among the
    // found troops.
    void Discover(const std::vector<std::string>& keys) {
        for (const auto& key : keys) Found().FoundNewSquad(key);
    }
    // A squad in neither list, with id 0 and no cell, for price and chance queries that go by name
    // and level.
    SquadPtr Loose(const std::string& name, int32_t level) {
        return std::make_shared<SquadData>(0, name, level, -1);
    }

    // Criteria checkers of a fuse and of a fused rare troop, noting their progress.
    void WatchCriteria() {
        acquireRow.SetConfigManager(config.Manager());
        acquireRow.SetSource(std::string("fuse"));
        acquireRow.SetRarityId(std::string("rare"));
        acquireRow.SetRarityCompare(std::string("gte"));
        // The row is passed by address. As a member declared before acquire, it is destroyed after
        // that pointer.
        acquire = std::make_shared<Meta::Managers::CriteriaAcquireTroops>("g", "acquire", &acquireRow, 0, 10, "",
                                                                          locator);
        useFuse = std::make_shared<Meta::Managers::CriteriaUseTempleFuse>("g", "fuse", 0, 10, "", locator);
        for (const auto& checker : std::vector<std::shared_ptr<Meta::Managers::ICriteriaChecker>>{acquire, useFuse}) {
            checker->Initialize();
            checker->SubscribeProgressChanged(
                [this](const std::string&, const std::string& key, int32_t, int32_t) { Note("criteria " + key); });
        }
    }

    // Stamps the line with the number of bus messages so far: a note stamped 2 belongs after
    // messages 0 and 1. Clearing the bus leaves the notes and their stamps, so clear it before
    // taking notes whose order matters.
    void Note(const std::string& line) { notes.emplace_back(bus->messages.size(), line); }
    // The bus events by name with the notes taken between them.
    std::vector<std::string> Timeline(size_t from = 0) const {
        std::vector<std::string> lines;
        size_t next = 0;
        for (size_t i = 0; i <= bus->messages.size(); ++i) {
            // Lists the notes stamped i or lower before message i. The outer loop runs one past
            // the last message so that notes taken after it come out too. With from set, older
            // notes are stepped over without being listed.
            for (; next < notes.size() && notes[next].first <= i; ++next) {
                if (notes[next].first >= from) lines.push_back(notes[next].second);
            }
            if (i < bus->messages.size() && i >= from) lines.emplace_back(bus->messages[i].Name);
        }
        return lines;
    }
    std::vector<int32_t> Ids(const std::vector<SquadPtr>& list) {
        std::vector<int32_t> ids;
        for (const auto& s : list) ids.push_back(s->Id);
        return ids;
    }
    std::vector<std::string> Logged() {
        return dynamic_cast<HeroTesting::Logger&>(*locator.GetInstance<Meta::Managers::ILogger>()).lines;
    }

    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::vector<std::pair<size_t, std::string>> notes;
    Model::Configs::QuestCriteriaAcquireTroopsConfig acquireRow;
    std::shared_ptr<Meta::Managers::CriteriaAcquireTroops> acquire;
    std::shared_ptr<Meta::Managers::CriteriaUseTempleFuse> useFuse;
};

// A seed whose first draw over 100 gives firstRoll and, when span is above 1, whose second
// draw over span gives secondRoll.
int32_t SeedFor(int32_t firstRoll, int32_t span = 1, int32_t secondRoll = 0) {
    Meta::Managers::Random::Random random(1);
    // Tries seeds from 1 upwards with no upper bound, so the rolls must be reachable: firstRoll
    // from 0 to 99 and secondRoll below span.
    for (int32_t seed = 1;; ++seed) {
        random.SetSeed(seed);
        const int32_t first = random.Next();
        if (first % 100 != firstRoll) continue;
        // A draw's value is itself the seed of the next draw, so the second roll starts from
        // first. SeedFor(66, 2, 1) gives the smallest seed whose first value leaves 66 over 100
        // and whose second is odd.
        random.SetSeed(first);
        if (span > 1 && random.Next() % span != secondRoll) continue;
        return seed;
    }
}

// Gives the seed as it is saved after one draw; applied twice, it gives the seed after two.
int32_t NextSeed(int32_t seed) {
    Meta::Managers::Random::Random random(seed);
    return random.Next();
}

// Three level 2 footmen make level 2 certain, and the rarity above common is rare, where knight is
// the only troop found.
TEST(SquadFuse, ThreeCommonSquadsBecomeOneRareTroopAndVanishEverywhere) {
    Temple t;
    t.Discover({"knight"});
    t.Inventory(1, "footman", 2);
    t.Inventory(2, "footman", 2);
    t.Field(3, "footman", 2, 2);
    t.Inventory(4, "archer", 1);
    // Squads 3 and 4 stand in a saved formation. Only 3 is fused, so it must leave the slot while
    // 4 keeps cell 9.
    t.Slot("formation_3").MutableSquads() = {{3, 2}, {4, 9}};
    // The new squad takes the number after the counter, 11.
    t.Found().Data().SquadDataIdCounter = 10;
    t.WatchCriteria();
    const int32_t seed = t.Seed();
    t.bus->messages.clear();

    // Ids out of order, one twice, one unknown.
    t.Fuse().FuseSquads({3, 1, 1, 99, 2});

    // Each footman costs 10 * 2 at level 2. Id 1 is charged once though given twice, and 99 is
    // ignored; charging the repeat would cost 80.
    EXPECT_EQ(t.Saved("gold"), 1000 - 3 * 10 * 2);
    const auto currency = t.bus->CurrencyEvents();
    ASSERT_EQ(currency.size(), 1U);
    EXPECT_EQ(currency[0].Currency, "gold");
    EXPECT_EQ(currency[0].ChangeCount, -60);
    EXPECT_EQ(currency[0].Category, "units_fuse");
    EXPECT_EQ(currency[0].ItemId, "rare");

    // Two draws, though the level is sure and the candidate single: the meta random source
    // draws for every span above one value.
    EXPECT_EQ(t.Seed(), NextSeed(NextSeed(seed)));
    // Joins both lists, inventory first, so the check holds whichever list the knight is put in.
    std::vector<std::string> army;
    for (const auto* list : {&t.Squads().InventorySquads(), &t.Squads().BattlefieldSquads()}) {
        for (const auto& s : *list) army.push_back(std::to_string(s->Id) + " " + s->Name + " " + std::to_string(s->Level));
    }
    EXPECT_EQ(army, (std::vector<std::string>{"4 archer 1", "11 knight 2"}));
    EXPECT_EQ(t.Layout("formation_3"), (std::vector<std::string>{"4@9"}));

    EXPECT_EQ(t.Logged().back(), "[Fuse] Given troop = knight level = 2");
    ASSERT_EQ(t.analytics->fields.size(), 1U);
    EXPECT_EQ(t.analytics->fields[0].Owner, Meta::Managers::IAnalyticsManager::OwnerOf(t.Troop("knight")));
    EXPECT_EQ(t.analytics->fields[0].Property, Meta::Managers::PayloadProperty::source);
    EXPECT_EQ(t.analytics->fields[0].Value, "units_fuse");

    const auto timeline = t.Timeline();
    // Only the last five lines are compared. They fix that the squad is gained and reported to the
    // race before EventTempleFuse, and that both criteria move after it.
    const std::vector<std::string> tail(timeline.end() - 5, timeline.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"EventSquadGained", "race knight_2 x1 source 11 at 1700000000",
                                              "EventTempleFuse", "criteria acquire", "criteria fuse"}));
    const auto fused = t.Of<Meta::Managers::EventTempleFuse>();
    ASSERT_EQ(fused.size(), 1U);
    // The squads come in list order, inventory then battlefield, and not in the caller's order;
    // the repeat and the unknown id are gone.
    EXPECT_EQ(t.Ids(fused[0]->SacrificedSquads), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(fused[0]->ResultSquad, &t.Troop("knight"));
}

// A first roll below the lower chance gives the lower level, so 66 gives level 2 and 67 gives
// level 3. The second roll counts through the found, allowed rares in order of discovery: 0 is
// knight, 1 is ranger. If paladin still held a place, 0 would fall on it.
TEST(SquadFuse, TheFirstDrawPicksTheLevelAndTheSecondAFoundTroopOutsideTheBan) {
    struct Case {
        int32_t roll;
        int32_t pick;
        const char* troop;
        int32_t level;
    };
    // Levels 2, 2, 3: level 2 at 67 %, level 3 at 33 %; paladin, found first, is banned.
    for (const Case& c : {Case{66, 1, "ranger", 2}, Case{67, 0, "knight", 3}, Case{0, 0, "knight", 2},
                          Case{99, 1, "ranger", 3}}) {
        Temple t;
        t.Discover({"paladin", "knight", "ranger"});
        t.Inventory(1, "footman", 2);
        t.Inventory(2, "footman", 2);
        t.Inventory(3, "footman", 3);
        // Set after the setup and just before the fuse. Reading the chances on the next line must
        // not draw, or both rolls would shift.
        t.Seed() = SeedFor(c.roll, 2, c.pick);
        EXPECT_EQ(t.Fuse().GetLevelsChances(t.Squads().InventorySquads()), (TempleFuseChances{2, 3, 67, 33}));

        t.Fuse().FuseSquads({1, 2, 3});
        ASSERT_EQ(t.Squads().InventorySquads().size() + t.Squads().BattlefieldSquads().size(), 1U) << c.roll;
        // The given squad may stand in either list; the count above makes sure there is exactly
        // one to read.
        const auto& given = t.Squads().BattlefieldSquads().empty() ? t.Squads().InventorySquads().front()
                                                                   : t.Squads().BattlefieldSquads().front();
        EXPECT_EQ(given->Name, c.troop) << c.roll;
        EXPECT_EQ(given->Level, c.level) << c.roll;
        EXPECT_EQ(t.Saved("gold"), 1000 - (10 * 2 + 10 * 2 + 10 * 4)) << c.roll;
    }
}

// The expected chances fit weights that double per level: 1, 2, 4, 8. Their sum is divided by
// three and placed between two neighbouring levels. Levels 1, 2 and 3 give 7 / 3 = 2.33, a sixth
// of the way from 2 to 4, so the upper chance is cut to 16 and the lower one takes the remaining
// 84. The Power column, which grows by 10 a level, would give level 2 for certain instead.
TEST(SquadFuse, LevelChancesFollowThePowersOfTheLevels) {
    struct Case {
        std::vector<std::pair<const char*, int32_t>> squads;
        TempleFuseChances expected;
    };
    // footman tops at 3, archer at 2, knight at 4.
    const std::vector<Case> cases{
        {{{"footman", 1}, {"footman", 1}, {"footman", 1}}, {1, 2, 100, 0}},
        {{{"footman", 1}, {"footman", 1}, {"footman", 2}}, {1, 2, 67, 33}},
        {{{"footman", 2}, {"footman", 2}, {"footman", 3}}, {2, 3, 67, 33}},
        {{{"footman", 1}, {"footman", 2}, {"footman", 3}}, {2, 3, 84, 16}},
        {{{"footman", 1}, {"footman", 3}, {"footman", 3}}, {2, 3, 50, 50}},
        {{{"footman", 1}, {"footman", 1}, {"footman", 1}, {"footman", 1}, {"footman", 1}}, {1, 2, 34, 66}},
        {{{"footman", 1}, {"footman", 1}, {"footman", 1}, {"footman", 1}, {"footman", 1}, {"footman", 1}},
         {2, 3, 100, 0}},
        {{{"knight", 4}, {"knight", 4}, {"knight", 4}, {"knight", 1}}, {4, 4, 96, 4}},
        {{{"footman", 1}, {"footman", 1}}, {0, 1, 67, 33}},
        // The upper level stops at the first squad's top level; the lower one is never cut.
        {{{"footman", 3}, {"footman", 3}, {"footman", 3}}, {3, 3, 100, 0}},
        {{{"footman", 3}, {"footman", 3}, {"footman", 3}, {"footman", 3}}, {3, 3, 67, 33}},
        {{{"footman", 3}, {"footman", 3}, {"footman", 3}, {"footman", 3}, {"footman", 3}, {"footman", 3}},
         {4, 3, 100, 0}},
        {{{"archer", 2}, {"footman", 2}, {"footman", 2}}, {2, 2, 100, 0}},
        {{{"footman", 2}, {"archer", 2}, {"archer", 2}}, {2, 3, 100, 0}},
    };
    // One world serves all the cases, as loose squads never enter its lists.
    Temple t;
    for (const Case& c : cases) {
        Meta::Managers::SquadsFuseManager::SquadList squads;
        std::string label;
        for (const auto& [name, level] : c.squads) {
            squads.push_back(t.Loose(name, level));
            label += std::string(name) + std::to_string(level) + " ";
        }
        const TempleFuseChances chances = t.Fuse().GetLevelsChances(squads);
        EXPECT_EQ(chances, c.expected) << label << "-> " << chances.LowerLevel << " " << chances.UpperLevel << " "
                                       << chances.LowerChance << " " << chances.UpperChance;
    }
    EXPECT_EQ(Meta::Managers::SquadsFuseManager::Clamp(0, 1, 3), 1);
    EXPECT_EQ(Meta::Managers::SquadsFuseManager::Clamp(4, 1, 3), 3);
    EXPECT_EQ(Meta::Managers::SquadsFuseManager::Clamp(2, 1, 3), 2);
}

// A squad costs its rarity's FusePrice, doubled for each level above 1: footmen at levels 1 and 3
// cost 10 and 40, a knight at level 2 costs 20 * 2 = 40, 90 gold in all.
TEST(SquadFuse, PricesDoublePerLevelAndMustShareOneCurrency) {
    Temple t;
    auto& fuse = t.Fuse();
    const auto price = fuse.GetFusePriceTotal({t.Loose("footman", 1), t.Loose("footman", 3), t.Loose("knight", 2)});
    EXPECT_EQ(price.Currency, &t.Currency("gold"));
    EXPECT_EQ(price.Amount, 10 + 40 + 40);
    EXPECT_EQ(fuse.GetFusePriceForSquad(*t.Loose("sage", 3)).Amount, 120);
    EXPECT_EQ(fuse.GetFusePriceForSquad(*t.Loose("sage", 3)).Currency, &t.Currency("gems"));
    // Pricing an empty list is allowed and gives 0; it is FuseSquads that refuses to run with no
    // squads.
    EXPECT_EQ(fuse.GetFusePriceTotal({}).Amount, 0);
    // The top comes from the level table, whatever level the squad has now.
    EXPECT_EQ(fuse.MaxLevel(*t.Loose("squire", 1)), 2);
}

// Each refused fuse leaves the wallet, the squads, the seed and the bus as they were.
TEST(SquadFuse, RefusedFusesChangeNothing) {
    // The design flag names the exception expected: GameDesignException when true,
    // GameLogicMetaException when false. An exception of another type leaves the loop and fails
    // the test.
    struct Case {
        const char* what;
        std::vector<std::string> found;
        std::vector<std::pair<const char*, int32_t>> squads;
        int32_t gold;
        std::vector<int32_t> ids;
        std::string message;
        bool design;
    };
    // Gold of 59 is one short of the 60 that three level 2 footmen cost. Dragons have the highest
    // rarity, so the message gives the missing one by its order, 3 + 1 = 4. Three level 3 footmen
    // make level 3 certain, which squire, with a top of 2, doesn't have.
    const std::vector<Case> cases{
        {"two currencies", {"knight"}, {{"footman", 1}, {"sage", 1}}, 1000, {1, 2},
         "All cards with the same rarity must have the same currency for the price", true},
        {"short wallet", {"knight"}, {{"footman", 2}, {"footman", 2}, {"footman", 2}}, 59, {1, 2, 3},
         "Not enough currency, type: gold, amount: 60", false},
        {"no squad named", {"knight"}, {{"footman", 2}}, 1000, {7, 8}, "No squads to fuse", false},
        {"nothing to fuse into", {"sage"}, {{"footman", 1}, {"footman", 1}, {"footman", 1}}, 1000, {1, 2, 3},
         "No troops of rarity rare to fuse into", false},
        {"only a banned troop", {"paladin"}, {{"footman", 1}, {"footman", 1}, {"footman", 1}}, 1000, {1, 2, 3},
         "No troops of rarity rare to fuse into", false},
        {"no rarity above", {"knight", "dragon"}, {{"dragon", 1}, {"dragon", 1}, {"dragon", 1}}, 1000, {1, 2, 3},
         "No troops of rarity 4 to fuse into", false},
        {"a level the troop lacks", {"squire"}, {{"footman", 3}, {"footman", 3}, {"footman", 3}}, 1000, {1, 2, 3},
         "The troop squire has no level 3 to fuse into", true},
    };
    for (const Case& c : cases) {
        Temple t;
        t.Discover(c.found);
        int32_t id = 0;
        for (const auto& [name, level] : c.squads) {
            ++id;
            // Odd ids go to the inventory, even ones to the battlefield at cell 2 + id. Squad 2
            // thus stands on cell 4, and a fuse has to gather its squads from both lists.
            if (id % 2 == 1) {
                t.Inventory(id, name, level);
            } else {
                t.Field(id, name, level, 2 + id);
            }
        }
        t.Saved("gold") = c.gold;
        // Read once gold and squads are final, since a later change to the setup would look like
        // one made by the fuse.
        const int32_t hash = t.locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
        t.bus->messages.clear();
        try {
            // Called directly and not as a journal record, so leaving the state alone is up to the
            // manager itself.
            t.Fuse().FuseSquads(c.ids);
            // Reached only when nothing was thrown; no catch block runs then, so the missing
            // refusal has to be reported here.
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Ember::GameDesignException& e) {
            EXPECT_TRUE(c.design) << c.what;
            EXPECT_EQ(e.Message(), c.message) << c.what;
        } catch (const Ember::GameLogicMetaException& e) {
            EXPECT_FALSE(c.design) << c.what;
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
        EXPECT_EQ(t.locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash(), hash)
            << c.what;
        // Holds even for squire, where the refusal depends on the level that the fuse would give.
        EXPECT_EQ(t.Seed(), 12345) << c.what;
        EXPECT_TRUE(t.bus->messages.empty()) << c.what;
        EXPECT_EQ(t.Squads().InventorySquads().size() + t.Squads().BattlefieldSquads().size(), c.squads.size())
            << c.what;
    }
}

// A born player with three common squads of level 1 (two in the inventory, one on cell 2) and
// the rare knight found.
struct Replay : Temple {
    // Without the knight no rare troop is found, and the same command is refused.
    explicit Replay(bool knightFound = true) {
        if (knightFound) Discover({"knight"});
        Inventory(1, "footman", 1);
        Inventory(2, "footman", 1);
        Field(3, "footman", 1, 2);
        Found().Data().SquadDataIdCounter = 3;
        // The same instant as the records in the test below carry.
        serverClock->SetNow(EconomyTesting::kNow + 10);
    }
    int32_t Hash() {
        return locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash();
    }
    std::exception_ptr Run(const Meta::Journal::JournalRecord& record) {
        const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
        EXPECT_TRUE(task.IsCompleted());
        return task.Exception();
    }
    int64_t Index() { return Section<Meta::Managers::SaveData::JournalIndexSaveData>().Index; }
};

// Success reads "no failure", so it can be compared as text and an unexpected refusal prints its
// cause.
std::string FailureMessage(const std::exception_ptr& failure) {
    if (failure == nullptr) return "no failure";
    try {
        std::rethrow_exception(failure);
    } catch (const Meta::Exceptions::Journal::ExecuteException& wrapped) {
        try {
            std::rethrow_exception(wrapped.Error);
        } catch (const std::exception& inner) {
            return inner.what();
        }
    } catch (const std::exception& other) {
        return std::string("not a command failure: ") + other.what();
    }
    return "";
}

TEST(SquadFuse, AFuseCommandReplaysOnTheServerToTheSameHash) {
    using Meta::Journal::JournalRecord;
    using Meta::Journal::JournalRecordExtended;
    const char* const data = R"({"SquadIds":[1,2,3]})";
    constexpr int64_t at = EconomyTesting::kNow + 10;

    Replay device;
    const int32_t h0 = device.Hash();
    EXPECT_EQ(FailureMessage(device.Run(JournalRecord(1, at, "FuseSquadsCommand", data))), "no failure");
    const int32_t h1 = device.Hash();
    EXPECT_NE(h1, h0);
    // The draws move the saved seed, so a server that starts from the same seed draws the same
    // level and troop.
    EXPECT_NE(device.Seed(), 12345);
    EXPECT_EQ(device.Saved("gold"), 970);
    EXPECT_EQ(device.Index(), 1);

    // Comes from the same constructor as the device, with equal seed, squads and id counter. A
    // difference in the setup would already show in the first hash.
    Replay server;
    EXPECT_EQ(server.Hash(), h0);
    // The record carries h1, the hash the device reached with the same command, and the server has
    // to arrive at it as well.
    EXPECT_EQ(FailureMessage(server.Run(JournalRecordExtended(1, at, h1, "FuseSquadsCommand", data))), "no failure");
    EXPECT_EQ(server.Hash(), h1);

    Replay refused(false);
    const int32_t before = refused.Hash();
    // The journal wraps the refusal, and FailureMessage brings back the same text that the direct
    // call gives.
    EXPECT_EQ(FailureMessage(refused.Run(JournalRecord(1, at, "FuseSquadsCommand", data))),
              "No troops of rarity rare to fuse into");
    EXPECT_EQ(refused.Hash(), before);
    EXPECT_EQ(refused.Seed(), 12345);
    EXPECT_EQ(refused.Index(), 0);
}

}  // namespace
