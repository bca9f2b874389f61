/*
 * Exercises the walk that ConfigPrewarmer::Prewarm makes over a config registry: which rows it
 * reaches, in what order, and what it leaves resolved or loaded. Many tests feed JSON text to a
 * fixture registry, prewarm it and then overwrite key properties of the rows; a getter that still
 * returns the old target proves that the walk had resolved it. Such keys must be changed after
 * Prewarm, because a reference keeps its first outcome. Counters for translations, composite
 * merges, table loads and file reads show how often a step ran. The last two tests walk the config
 * folder of the source tree through a real ConfigManager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "config/ConfigManager.h"
#include "config/ConfigPrewarmer.h"
#include "config/FileConfigStorage.h"
#include "config/LocalizationConfig.h"
#include "config/battle/AbilityAddUnitAbilityConfig.h"
#include "config/battle/AbilityHexConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IAbility.h"
#include "config/battle/BossConfig.h"
#include "config/battle/BossLevelConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsAbilityConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/battle/TroopsSquadCellPatternConfig.h"
#include "config/battle/UnitSetConfig.h"
#include "config/economy/AvatarSetConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/OfferBeginnerConfig.h"
#include "config/economy/OfferCurrencyConfig.h"
#include "config/economy/PlacementOfferBankConfig.h"
#include "config/economy/PlacementOfferBankStyleConfig.h"
#include "config/economy/PvpRoomConfig.h"
#include "battle/kit/FakeUnit.h"
#include "JsonFixtureRegistry.h"
#include "TestRegistry.h"

namespace Model::Configs {
namespace {

// Counts the translations the walk asks for.
class CountingRegistry : public Testing::JsonFixtureRegistry {
public:
    int Translations = 0;
    std::string Localize(const std::string& key) override {
        // Counts calls, not distinct keys, so a text that is read twice adds two.
        ++Translations;
        return JsonFixtureRegistry::Localize(key);
    }
};

// Small ability graph: the row add points to info, hex and set, hex points to info too, and
// dangling names an ability that no table holds. GoogleTest builds a new fixture for each test, so
// counts and cached references never carry over from one test to the next.
class ConfigPrewarmerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Files is keyed by table name and holds the JSON the table is parsed from. The row info
        // can be reached from add, from hex and through its own table, which makes it a case for a
        // row met more than once.
        registry.Files["abilityAddUnitAbility"] =
            R"({"add": {"key": "add", "AbilityInfoId": "info", "AddAbilityId": "hex", "Units": "set"},
                "dangling": {"key": "dangling", "AddAbilityId": "missing"}})";
        registry.Files["abilityHex"] = R"({"hex": {"key": "hex", "AbilityInfoId": "info"}})";
        registry.Files["abilityInfo"] = R"({"info": {"key": "info"}})";
        registry.Files["unitSet"] = R"({"set": {"key": "set"}})";
        // Two rows give two translations per walk. Only greeting has an entry in Texts below;
        // farewell has none but passes through Localize and is counted all the same.
        registry.Files["localization"] =
            R"({"hello": {"key": "hello", "value": "greeting"}, "bye": {"key": "bye", "value": "farewell"}})";
        registry.Files["statAlias"] = R"({"ControlStats": []})";
        registry.Texts["greeting"] = "Hi";
    }

    CountingRegistry registry;
};

TEST_F(ConfigPrewarmerTest, ResolvesEveryReferenceOfEveryReachableRowOnce) {
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);

    // Changing the keys afterwards shows that every reference was resolved and cached by the walk,
    // the one to an interface (through the composite ability table) included.
    auto* add = registry.AbilityAddUnitAbilityTable()->Item("add");
    auto* hex = registry.AbilityHexTable()->Item("hex");
    auto* info = registry.AbilityInfoTable()->Item("info");
    // dangling is the key of an existing row and missing names none, so a lookup made from here on
    // could not return hex. The old targets can come only from what the rows cached during the
    // walk.
    add->SetAddAbilityId("dangling");
    add->SetAbilityInfoId("missing");
    add->SetUnits("missing");
    hex->SetAbilityInfoId("missing");
    EXPECT_EQ(add->AddAbilityIdRef(), static_cast<IAbility*>(hex));
    EXPECT_EQ(add->AbilityInfoIdRef(), info);
    EXPECT_EQ(add->UnitsRef(), registry.UnitSetTable()->Item("set"));
    EXPECT_EQ(hex->AbilityInfoIdRef(), info);

    // A key that names no row stays null for good, and the rest of the walk went on.
    auto* dangling = registry.AbilityAddUnitAbilityTable()->Item("dangling");
    // hex does exist, so a lookup made now would find it. Getting null shows that the failed
    // lookup was itself kept as the outcome.
    dangling->SetAddAbilityId("hex");
    EXPECT_EQ(dangling->AddAbilityIdRef(), nullptr);

    // Every localisation row was translated once.
    EXPECT_EQ(registry.Translations, 2);
}

TEST_F(ConfigPrewarmerTest, AVisitorWalksARegistryOnlyOnce) {
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);
    ASSERT_EQ(registry.Translations, 2);
    // The prewarmer remembers this registry, so the call must return without reading a single
    // localisation value and the count stays at 2.
    prewarmer.Prewarm(registry);
    EXPECT_EQ(registry.Translations, 2);

    // A new visitor walks again (texts are translated on every read).
    ConfigPrewarmer again;
    again.Prewarm(registry);
    // Two rows read by two separate visitors: 2 + 2 = 4. The memory of what was walked therefore
    // belongs to the prewarmer and not to the registry.
    EXPECT_EQ(registry.Translations, 4);
}

TEST(ConfigPrewarmerUnitTest, UnitsAreWalkedAsRowsAndThroughTheUnitTable) {
    CountingRegistry registry;
    // The children name their parents: knight_1 names knight through TroopId, and knight_1_slash
    // names knight_1 through TroopLevelId. The troop row itself lists nothing, so its level maps
    // have to be gathered from the level table.
    registry.Files["troops"] = R"({"knight": {"Key": "knight"}})";
    registry.Files["troopsLevel"] = R"({"knight_1": {"Key": "knight_1", "TroopId": "knight", "Level": 1}})";
    registry.Files["troopsAbility"] =
        R"({"knight_1_slash": {"Key": "knight_1_slash", "TroopLevelId": "knight_1", "DefaultAbilityId": "slash"}})";
    registry.Files["abilityMelee"] = R"({"slash": {"Key": "slash", "AbilityInfoId": "slash"}})";
    registry.Files["abilityInfo"] = R"({"slash": {"Key": "slash"}})";
    registry.Files["boss"] = R"({"golem": {"Key": "golem"}})";
    registry.Files["bossLevel"] = R"({"golem_1": {"Key": "golem_1", "BossId": "golem", "Level": 1}})";
    registry.Files["statAlias"] = R"({"ControlStats": []})";
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);

    // Both level maps of the troop and the boss were built by the walk: a level number changed
    // afterwards does not move them.
    auto* level = registry.TroopsLevelTable()->Item("knight_1");
    // A map built after this line would hold the level under 9, so finding key 1 below means the
    // map is older than the change.
    level->SetLevel(9);
    const TroopsConfig& knight = *registry.TroopsTable()->Item("knight");
    EXPECT_TRUE(knight.Levels().ContainsKey(1));
    EXPECT_TRUE(knight.LevelStats().ContainsKey(1));
    // The single level was numbered 1 when it was collected; an answer of 9 would mean that the
    // level rows had been read afresh.
    EXPECT_EQ(knight.MaxLevel(), 1);
    auto* golemLevel = registry.BossLevelTable()->Item("golem_1");
    golemLevel->SetLevel(9);
    EXPECT_TRUE(registry.BossTable()->Item("golem")->LevelStats().ContainsKey(1));
    // The link row names slash, which lives in the melee table. The level must hand out the very
    // pointer that the composite ability table holds, not an equal copy.
    EXPECT_EQ(level->DefaultAbility(), (*registry.AbilityTable())["slash"]);
    // The boss level's placeholder attack is no row: reached as an ability without an error.
    EXPECT_NE(golemLevel->DefaultAbility(), nullptr);
}

// FakeUnit belongs to no table, so the visitor has no row to report for it and can go on only
// through the members its interface declares. The test follows that path by hand: unit, then level
// stats, then abilities.
TEST(ConfigPrewarmerUnitTest, AUnitThatIsNoRowHasItsInterfaceMembersRead) {
    CountingRegistry registry;
    registry.Files["abilityMelee"] = R"({"slash": {"Key": "slash", "AbilityInfoId": "slash"}})";
    registry.Files["abilityInfo"] = R"({"slash": {"Key": "slash"}})";
    IAbility* slash = (*registry.AbilityTable())["slash"];
    // slash stands in the ability list next to a null and again as the default ability. The
    // visitor should therefore report it twice and leave the null out.
    ForcedStatValues stats(1, 3, 100, 10, 0, 0, 0, 0, 0, 0, 0, 50, {slash, nullptr}, nullptr, slash, 0, 0);
    Battle::TestKit::FakeUnit unit("fake");
    // The unit stores just the address. stats is declared before unit and so is destroyed after
    // it, which keeps the pointer valid for the whole life of the unit.
    unit.levelStats.Add(1, &stats);
    const IUnit* asUnit = &unit;

    std::vector<std::string> reached;
    // The visitor is called with the unit under its static type IUnit. Each nested VisitInterface
    // call then goes one step deeper, and the strings pushed to reached record the order of the
    // calls.
    Detail::VisitProduced(asUnit, [&](const ConfigReached& r) {
        reached.push_back(std::string(r.DeclaredType == typeid(IUnit) ? "IUnit" : "other") +
                          (r.Row == nullptr ? " no row" : " row"));
        // A fatal assertion inside a lambda returns from the lambda alone and not from the test.
        // Here that is enough to keep the next line from calling through a null function.
        ASSERT_NE(r.VisitInterface, nullptr);
        r.VisitInterface(r.Interface, [&](const ConfigReached& member) {
            reached.push_back(std::string(member.DeclaredType == typeid(IUnitStats) ? "IUnitStats" : "other") +
                              (member.Row == nullptr ? " no row" : " row"));
            member.VisitInterface(member.Interface, [&](const ConfigReached& ability) {
                EXPECT_EQ(ability.DeclaredType, typeid(IAbility));
                // The cast yields the IConfig part of the object behind slash, which is the
                // pointer Row must carry. The unit and its stats, which are no rows, report null
                // in the same place.
                EXPECT_EQ(ability.Row, dynamic_cast<const IConfig*>(slash));
                reached.push_back("IAbility row");
            });
        });
    });
    // The stats' abilities (the null one skipped), then the default ability.
    EXPECT_EQ(reached, (std::vector<std::string>{"IUnit no row", "IUnitStats no row", "IAbility row", "IAbility row"}));
}

TEST(ConfigPrewarmerFailureTest, AFailingTableLoadEndsTheWalkAndKeepsWhatWasLoaded) {
    Testing::TestRegistry registry;
    // Tables that the test does not add are made up on demand, so the throw in the hook below is
    // the only thing that can stop the walk early.
    registry.MakeMissingTables = true;
    // The hook receives the table name on a load, which lets the test fail one chosen table in the
    // middle of the walk.
    registry.OnLoad = [](const std::string& name) {
        if (name == "abilityInfo") throw std::runtime_error("abilityInfo is broken");
    };
    ConfigPrewarmer prewarmer;
    try {
        prewarmer.Prewarm(registry);
        FAIL() << "the walk should fail";
    } catch (const std::runtime_error& e) {
        // The message must arrive unchanged: the walk neither swallows the error nor wraps it in
        // one of its own.
        EXPECT_STREQ(e.what(), "abilityInfo is broken");
    }
    // Tables read before the failure stay loaded; nothing after it was read.
    EXPECT_NE(registry.Alias(), nullptr);
    // The Alias read just above is served from what the walk loaded, so the count is still 1 after
    // it. A table lost in the failure would have been loaded again, giving 2.
    EXPECT_EQ(registry.Loads("alias"), 1);
    // The load that threw is counted as well, so 1 also means that the walk did not try the table
    // a second time.
    EXPECT_EQ(registry.Loads("abilityInfo"), 1);
    EXPECT_EQ(registry.Loads("localization"), 0);
}

// Where a table's first read stands among the registry's reads; the count when it was not read.
ptrdiff_t ReadPosition(const Testing::JsonFixtureRegistry& registry, const std::string& table) {
    // The search stops at the first match, so later reads of the same table do not change the
    // result. The table read first has position 0.
    return std::find(registry.Loaded.begin(), registry.Loaded.end(), table) - registry.Loaded.begin();
}

TEST(ConfigPrewarmerEconomyTest, ACurrencyThatConvertsIntoItselfIsWalkedOnceAndResolved) {
    CountingRegistry registry;
    // gold converts into itself and gems into gold. A walk that followed the references without
    // remembering its rows would never leave gold.
    registry.Files["currency"] =
        R"({"gold": {"Key": "gold", "MaxValue": 100, "ConversionRatio": 1, "ConversionCurrency": "gold"},
            "gems": {"Key": "gems", "ConversionCurrency": "gold"}})";
    registry.Files["statAlias"] = R"({"ControlStats": []})";
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);

    // The cycle ended at the seen test, and the references were resolved by the walk.
    CurrencyConfig* gold = registry.CurrencyTable()->Item("gold");
    CurrencyConfig* gems = registry.CurrencyTable()->Item("gems");
    // After these two changes both rows name gems, so a fresh lookup would return gems for either
    // of them. The answer gold must date from the walk.
    gold->SetConversionCurrency("gems");
    gems->SetConversionCurrency("gems");
    EXPECT_EQ(gold->ConversionCurrencyRef(), gold);
    EXPECT_EQ(gems->ConversionCurrencyRef(), gold);
}

// One hero with a level and a talent, where the talent has a level of its own. As with troops,
// each child names its parent by key, so Talents has to be collected from the talent table.
class ConfigPrewarmerHeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.Files["currency"] = R"({"gold": {"Key": "gold"}})";
        registry.Files["hero"] = R"({"aria": {"Key": "aria"}})";
        registry.Files["heroLevel"] =
            R"({"aria_1": {"Key": "aria_1", "HeroId": "aria", "Level": 1, "UpgradeCurrency": "gold"}})";
        registry.Files["heroTalent"] = R"({"aria_focus": {"Key": "aria_focus", "HeroId": "aria"}})";
        registry.Files["heroTalentLevel"] =
            R"({"aria_focus_1": {"Key": "aria_focus_1", "HeroTalentId": "aria_focus", "Level": 1}})";
        registry.Files["statAlias"] = R"({"ControlStats": []})";
    }

    CountingRegistry registry;
};

TEST_F(ConfigPrewarmerHeroTest, HeroTalentsAreBuiltButWalkedThroughTheirOwnTable) {
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);

    const HeroConfig& hero = *registry.HeroTable()->Item("aria");
    // Fatal, because the order checks below mean nothing if the hero has no talent whose levels
    // could be read too early.
    ASSERT_EQ(hero.Talents().size(), 1u);
    // Walked from the hero, the talent would have read its own levels during the hero's walk,
    // before the registry read the table after "hero"; they came with the talent table's turn.
    EXPECT_LT(ReadPosition(registry, "heroTalent"), ReadPosition(registry, "heroCollection"));
    EXPECT_GT(ReadPosition(registry, "heroTalentLevel"), ReadPosition(registry, "heroCollection"));
    // ReadPosition gives the number of reads for a table that was never read, and that number
    // would pass the greater-than check above as well. This line makes sure the table was really
    // read.
    EXPECT_LT(ReadPosition(registry, "heroTalentLevel"), static_cast<ptrdiff_t>(registry.Loaded.size()));
}

TEST(ConfigPrewarmerEconomyTest, PublicFieldsAreWalkedAfterTheRowsRegistry) {
    // Rows that carry another registry walk it whole at their registry step; that registry's
    // first read then shows whether the row's fields came before or after it.
    struct Case {
        std::string table;
        std::string file;
    };
    // The nested entries hold the keys to follow, aria and faces. Those rows are put into the
    // second registry and not into the first, so a key resolved against the wrong registry would
    // come back null.
    const std::vector<Case> cases{
        {"offerBeginner",
         R"({"starter": {"Key": "starter", "entries": [{"MinCampaignLevel": 1, "HeroId": "aria"}]}})"},
        {"pvpRoom", R"({"bronze": {"Key": "bronze", "SimulationTiming": {"CycleDuration": 60},
                        "generationRules": [{"Weight": 1, "AvatarSetId": "faces"}],
                        "settleRules": [{"Weight": 2, "AvatarSetId": "faces"}],
                        "simulationRules": [{"PointsChangeMax": 5}]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        CountingRegistry home;
        Testing::JsonFixtureRegistry other;
        home.Files[c.table] = c.file;
        // Rows of this one table get other as their manager. Their references are then looked up
        // in other, while home supplies just the rows themselves.
        home.RowManagers[c.table] = &other;
        home.Files["statAlias"] = R"({"ControlStats": []})";
        other.Files["statAlias"] = R"({"ControlStats": []})";
        other.Files["hero"] = R"({"aria": {"Key": "aria"}})";
        other.Files["avatarSet"] = R"({"faces": {"key": "faces"}})";
        ConfigPrewarmer prewarmer;
        prewarmer.Prewarm(home);

        // Fatal, since front() on an empty vector is undefined behaviour.
        ASSERT_FALSE(other.Loaded.empty());
        // alias is what a whole walk reads first. Had the row's public fields been visited before
        // its registry, hero or avatarSet would stand at the front instead.
        EXPECT_EQ(other.Loaded.front(), "alias");
        if (c.table == "offerBeginner") {
            // The reference belongs to a record embedded in the row, which has no table of its
            // own. It can be resolved early only if the walk goes down into the public Entries
            // field.
            OfferBeginnerEntryConfig& entry = home.OfferBeginnerTable()->Item("starter")->Entries.at(0);
            entry.SetHeroId("missing");
            EXPECT_EQ(entry.HeroIdRef(), other.HeroTable()->Item("aria"));
        } else {
            PvpRoomConfig& room = *home.PvpRoomTable()->Item("bronze");
            // SimulationTiming is a nested object behind a pointer, so it must be known to exist
            // before the next line reads through it.
            ASSERT_NE(room.SimulationTiming(), nullptr);
            EXPECT_EQ(room.SimulationTiming()->CycleDuration(), 60);
            ASSERT_EQ(room.SimulationRules.size(), 1u);
            EXPECT_EQ(room.SimulationRules[0].PointsChangeMax(), 5);
            // Generation rules and settle rules share one class, so a single loop over two
            // pointers covers both lists. The pointers let SetAvatarSetId change the rules in the
            // room and not copies of them.
            for (PvpRoomGenerationRuleConfig* rule : {&room.GenerationRules.at(0), &room.SettleRules.at(0)}) {
                rule->SetAvatarSetId("missing");
                EXPECT_EQ(rule->AvatarSetIdRef(), other.AvatarSetTable()->Item("faces"));
            }
        }
    }
}

TEST(ConfigPrewarmerEconomyTest, BothOfferCompositesAndEveryOtherCompositeAreBuiltByTheWalk) {
    CountingRegistry registry;
    // gems_pack belongs to both offer composites and starter to OfferTable alone, which gives the
    // counts 2 and 1 checked below.
    registry.Files["offerCurrency"] = R"({"gems_pack": {"key": "gems_pack"}})";
    registry.Files["offerBeginner"] = R"({"starter": {"Key": "starter"}})";
    registry.Files["statAlias"] = R"({"ControlStats": []})";
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);

    // Reading the composites afterwards merges nothing more: the walk built every one of them.
    const int combines = registry.Combines;
    EXPECT_EQ(registry.OfferTable()->Count(), 2);
    EXPECT_EQ(registry.BankOfferTable()->Count(), 1);
    (void)registry.AbilityTable();
    (void)registry.BattleFieldAbilityTable();
    (void)registry.UnitTable();
    (void)registry.LibraryLevelTable();
    (void)registry.RewardBattlepassTable();
    (void)registry.RewardGloryRoadTable();
    (void)registry.RewardRouletteTable();
    (void)registry.RewardLineTable();
    (void)registry.RewardLibraryTable();
    (void)registry.ScheduleItemTable();
    (void)registry.BsTowerTable();
    (void)registry.BsStarConditionTable();
    (void)registry.PlacementOfferTable();
    EXPECT_EQ(registry.Combines, combines);
}

TEST(ConfigPrewarmerEconomyTest, APlacementIsWalkedAsItsClassAndHandsItselfOnAsIConfig) {
    CountingRegistry registry;
    registry.Files["offerCurrency"] = R"({"gems_pack": {"key": "gems_pack"}})";
    registry.Files["placementOfferBankStyle"] = R"({"wide": {"key": "wide"}})";
    // tile links to an offer and to a style. The offer is reached through an interface and the
    // style through its own class, so both kinds of reference are covered by one row.
    registry.Files["placementOfferBank"] =
        R"({"tile": {"Key": "tile", "Offer": "gems_pack", "CustomStyleId": "wide", "Category": "Gems"}})";
    registry.Files["statAlias"] = R"({"ControlStats": []})";
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);

    PlacementOfferBankConfig* tile = registry.PlacementOfferBankTable()->Item("tile");
    auto* offer = registry.OfferCurrencyTable()->Item("gems_pack");
    auto* style = registry.PlacementOfferBankStyleTable()->Item("wide");
    // Neither key names a row any more, so the two getters can answer only from what the walk
    // resolved.
    tile->SetOffer("missing");
    tile->SetCustomStyleId("missing");
    EXPECT_EQ(tile->OfferRef(), static_cast<IOffer*>(offer));
    EXPECT_EQ(tile->CustomStyleIdRef(), style);

    // The row's walk reaches its offer as IOffer, its style as its class and the row itself,
    // through Config, as IConfig; the placement composite's interface hands on Config alone.
    std::vector<std::pair<std::type_index, const IConfig*>> reached;
    // The declared type is stored as a type_index, since a type_info cannot be copied into a
    // vector. The row pointer stands for the identity of the row.
    auto record = [&](const ConfigReached& r) { reached.emplace_back(r.DeclaredType, r.Row); };
    // Visit reports each link without regard to what the prewarmer has already seen, so a row that
    // was walked before appears again. The links still lead to gems_pack and wide because the
    // references were cached before the keys were changed.
    PlacementOfferBankConfig::Declaration().Visit(*tile, record);
    VisitInterfaceMembers(static_cast<const IPlacementOffer&>(*tile), record);
    // The first three entries come from Visit and the fourth from VisitInterfaceMembers. tile
    // stands in the list twice because nothing filters repeats at this level.
    const std::vector<std::pair<std::type_index, const IConfig*>> expected{
        {typeid(IOffer), offer},
        {typeid(PlacementOfferBankStyleConfig), style},
        {typeid(IConfig), tile},
        {typeid(IConfig), tile},
    };
    EXPECT_EQ(reached, expected);
}

TEST(ConfigPrewarmerUnitTest, ALevelReachedAsUnitStatsIsWalkedAsItsClassToo) {
    CountingRegistry registry;
    registry.Files["troops"] = R"({"knight": {"Key": "knight"}})";
    registry.Files["troopsLevel"] =
        R"({"knight_1": {"Key": "knight_1", "TroopId": "knight", "Level": 1, "CellPatternId": "wedge"}})";
    registry.Files["troopsSquadCellPattern"] = R"({"wedge": {"Key": "wedge"}})";
    registry.Files["statAlias"] = R"({"ControlStats": []})";
    ConfigPrewarmer prewarmer;
    prewarmer.Prewarm(registry);

    // The troop's LevelStats hand its level on as IUnitStats before anything reaches it as a
    // TroopsLevelConfig; the seen test of the class is its own, so the class's members (the
    // interface does not declare the cell pattern) were walked all the same.
    TroopsLevelConfig* level = registry.TroopsLevelTable()->Item("knight_1");
    // A lookup made after this change would give null, so wedge can come only from a reference
    // resolved during the walk.
    level->SetCellPatternId("missing");
    EXPECT_EQ(level->CellPatternIdRef(), registry.TroopsSquadCellPatternTable()->Item("wedge"));
}

// A level's abilities as keys in order, then its default ability's key ("" for none).
std::vector<std::string> AbilityKeysOf(const TroopsLevelConfig& level) {
    std::vector<std::string> keys;
    // Each entry is dereferenced without a check, so this relies on Abilities holding no null
    // pointers; a key that names no ability must have been dropped before.
    for (const IAbility* ability : level.Abilities()) keys.push_back(ability->Key());
    // The default's slot is added even when there is none, so the result is never empty. A level
    // without abilities gives one empty string, and a size above 1 means at least one listed
    // ability.
    keys.push_back(level.DefaultAbility() != nullptr ? level.DefaultAbility()->Key() : "");
    return keys;
}

// The walk lists every level's abilities in one pass over the ability rows; each level must
// get what its own first read finds: rows in file order, a missing ability skipped, the last
// default kept, rows of unknown levels ignored, and nothing for a level without rows.
TEST(ConfigPrewarmerUnitTest, LevelsListTheAbilitiesTheirOwnReadFinds) {
    // Both registries are filled by the same lambda, so a difference in the results can come only
    // from how the lists were built: in the walk's single pass or by each level's own first read.
    auto fill = [](CountingRegistry& registry) {
        registry.Files["troops"] = R"({"knight": {"Key": "knight"}})";
        registry.Files["troopsLevel"] = R"({"knight_1": {"Key": "knight_1", "TroopId": "knight", "Level": 1},
                                            "knight_2": {"Key": "knight_2", "TroopId": "knight", "Level": 2}})";
        registry.Files["abilityHex"] = R"({"hexA": {"key": "hexA"}, "hexB": {"key": "hexB"},
                                           "hexC": {"key": "hexC"}})";
        // Traced for knight_1: r1 lists nothing and sets the default to hexC, r2 lists hexB, r3
        // belongs to an unknown level, r4 lists nothing and sets the default to hexA, r5 lists
        // hexA and its missing default changes nothing. The result is hexB, hexA and then the
        // default hexA.
        registry.Files["troopsAbility"] = R"({
            "r1": {"Key": "r1", "TroopLevelId": "knight_1", "AbilityId": "", "DefaultAbilityId": "hexC"},
            "r2": {"Key": "r2", "TroopLevelId": "knight_1", "AbilityId": "hexB", "DefaultAbilityId": ""},
            "r3": {"Key": "r3", "TroopLevelId": "knight_9", "AbilityId": "hexC", "DefaultAbilityId": "hexC"},
            "r4": {"Key": "r4", "TroopLevelId": "knight_1", "AbilityId": "missing", "DefaultAbilityId": "hexA"},
            "r5": {"Key": "r5", "TroopLevelId": "knight_1", "AbilityId": "hexA", "DefaultAbilityId": "missing"}})";
        registry.Files["statAlias"] = R"({"ControlStats": []})";
    };
    CountingRegistry walked;
    fill(walked);
    // The prewarmer is a temporary that is gone after this statement. The lists it built must live
    // on in the registry's rows.
    ConfigPrewarmer().Prewarm(walked);
    CountingRegistry read;
    fill(read);

    // knight_2 is named by no ability row, so it yields just the empty slot of the default.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"knight_1", {"hexB", "hexA", "hexA"}},
        {"knight_2", {""}},
    };
    for (const auto& [key, keys] : expected) {
        EXPECT_EQ(AbilityKeysOf(*walked.TroopsLevelTable()->Item(key)), keys) << key;
        EXPECT_EQ(AbilityKeysOf(*read.TroopsLevelTable()->Item(key)), keys) << key;
    }
}

// Counts every file the manager reads.
class CountingStorage : public Config::IConfigStorage {
public:
    explicit CountingStorage(std::filesystem::path folder)
        : files_(std::move(folder), std::make_shared<Config::CompletedPrewarmer>()) {}
    int Reads = 0;
    bool IsPrewarmed() const override { return files_.IsPrewarmed(); }
    void Prewarm() override { files_.Prewarm(); }
    std::string ReadTextFile(const std::string& path) override {
        // Counted before the read, so a file whose read throws is counted too.
        ++Reads;
        return files_.ReadTextFile(path);
    }

private:
    // Does the actual reading. Wrapping it, with each call passed on, puts the counter between the
    // manager and the files without changing what the manager gets.
    Config::FileConfigStorage files_;
};

TEST(ConfigPrewarmerDataTest, TheShippedDataIsWalkedWholeAndASecondWalkReadsNoFile) {
    // The test keeps its own shared pointer, so it can look at Reads after the manager has taken
    // the storage.
    auto storage = std::make_shared<CountingStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs");
    auto manager = std::make_shared<Config::ConfigManager>(storage, nullptr);

    ConfigPrewarmer first;
    first.Prewarm(*manager);
    const int reads = storage->Reads;
    // Fifteen properties are composites, merged from other tables and without a file of their own.
    // Each of the rest needs at least one read, so with 298 properties the lower bound is 283. The
    // cast avoids comparing signed with unsigned.
    EXPECT_GE(reads, static_cast<int>(ConfigManagerGenerated::Properties().size()) - 15);

    ConfigPrewarmer second;
    second.Prewarm(*manager);
    // second has no memory of the first walk and goes over the manager again. The tables are
    // already loaded, so the count must not move.
    EXPECT_EQ(storage->Reads, reads);
}

TEST(ConfigPrewarmerDataTest, EveryShippedLevelListsTheAbilitiesItsOwnReadFinds) {
    // Each call makes a new manager with a new storage, so nothing the walk caches in walked can
    // show up in read.
    auto load = [] {
        return std::make_shared<Config::ConfigManager>(
            std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                        std::make_shared<Config::CompletedPrewarmer>()),
            nullptr);
    };
    auto walked = load();
    ConfigPrewarmer().Prewarm(*walked);
    auto read = load();
    // The loop below dereferences the table, so a null has to end the test here.
    ASSERT_NE(read->TroopsLevelTable(), nullptr);
    int withAbilities = 0;
    for (auto&& [key, level] : *read->TroopsLevelTable()) {
        // read is never prewarmed, so this call makes the level build its own list, which then
        // serves as the expected value for the walked level with the same key.
        const std::vector<std::string> own = AbilityKeysOf(*level);
        withAbilities += own.size() > 1 ? 1 : 0;
        EXPECT_EQ(AbilityKeysOf(*walked->TroopsLevelTable()->Item(key)), own) << key;
    }
    // Guards against an empty success: if no level had abilities, the loop would have compared
    // nothing but defaults.
    EXPECT_GT(withAbilities, 0);
}

}  // namespace
}  // namespace Model::Configs
