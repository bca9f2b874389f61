// Rows of the expedition map, the arena and tournaments, and the clans: maps read in member
// order, embedded duration rows, the task list of a task set, and references into composites
// and single-object tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "JsonFixtureRegistry.h"
#include "base/Exceptions.h"
#include "config/LocalizationConfig.h"
#include "config/battle/AbilityAddUnitModifierConfig.h"
#include "config/battle/FactionConfig.h"
#include "config/economy/ClanAvatarColorConfig.h"
#include "config/economy/ClanAvatarConfig.h"
#include "config/economy/ClanConstantsConfig.h"
#include "config/economy/ClanRegionConfig.h"
#include "config/economy/ClanRoleConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "config/economy/ExpeditionGlobalGoalConfig.h"
#include "config/economy/ExpeditionGlobalLevelConfig.h"
#include "config/economy/ExpeditionMapSlotConfig.h"
#include "config/economy/ExpeditionRarityDurationConfig.h"
#include "config/economy/ExpeditionTaskConfig.h"
#include "config/economy/ExpeditionTaskSetConfig.h"
#include "config/economy/PvpBattlePointConfig.h"
#include "config/economy/PvpExtraBattlesConfig.h"
#include "config/economy/PvpLeagueConfig.h"
#include "config/economy/PvpMatchesConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "config/economy/TournamentConfig.h"

namespace Model::Configs {
namespace {

using Testing::JsonFixtureRegistry;
using Testing::KeysOf;

// The rows are held through the IConfig base so that one loop can call ConfigName() on different
// classes. They are added with emplace_back because unique_ptr is move-only and cannot be copied
// out of an initializer list. A row class that is not added to this vector is not checked here.
TEST(ExpeditionArenaClanRowsTest, EveryRowClassNamesItsTable) {
    std::vector<std::pair<std::unique_ptr<IConfig>, const char*>> rows;
    rows.emplace_back(std::make_unique<ExpeditionConfig>(), "expedition");
    rows.emplace_back(std::make_unique<ExpeditionFactionConfig>(), "expeditionFaction");
    rows.emplace_back(std::make_unique<ExpeditionGlobalGoalConfig>(), "expeditionGlobalGoal");
    rows.emplace_back(std::make_unique<ExpeditionGlobalLevelConfig>(), "expeditionGlobalLevel");
    rows.emplace_back(std::make_unique<ExpeditionMapSlotConfig>(), "expeditionMapSlot");
    rows.emplace_back(std::make_unique<ExpeditionRarityDurationConfig>(), "expeditionRarityDuration");
    rows.emplace_back(std::make_unique<ExpeditionTaskConfig>(), "expeditionTask");
    rows.emplace_back(std::make_unique<ExpeditionTaskSetConfig>(), "expeditionTaskSet");
    rows.emplace_back(std::make_unique<PvpLeagueConfig>(), "pvpLeague");
    rows.emplace_back(std::make_unique<PvpExtraBattlesConfig>(), "pvpExtraBattles");
    rows.emplace_back(std::make_unique<PvpMatchesConfig>(), "pvpMatches");
    rows.emplace_back(std::make_unique<PvpBattlePointConfig>(), "pvpBattlePoint");
    rows.emplace_back(std::make_unique<TournamentConfig>(), "tournament");
    rows.emplace_back(std::make_unique<ClanAvatarColorConfig>(), "clanAvatarColor");
    rows.emplace_back(std::make_unique<ClanAvatarConfig>(), "clanAvatar");
    rows.emplace_back(std::make_unique<ClanConstantsConfig>(), "clanConstants");
    rows.emplace_back(std::make_unique<ClanRegionConfig>(), "clanRegion");
    rows.emplace_back(std::make_unique<ClanRoleConfig>(), "clanRole");
    for (const auto& [row, table] : rows)
        EXPECT_EQ(row->ConfigName(), table);
}

// The second map is the strict case: zeta, alpha, mid with the values 3, 0, 1 is sorted neither by
// key nor by value, in either direction. A container that reorders its entries would therefore
// fail here, while one that keeps the order of the JSON members passes.
TEST(ExpeditionRowsTest, GlobalLevelMapsKeepTheFilesMemberOrder) {
    JsonFixtureRegistry registry;
    registry.Files["expeditionGlobalLevel"] = R"({"l2": {"Key": "l2", "Level": 2,
        "ProgressRequirements": {"scout": 5, "hunt": 2, "bounty": 0},
        "ExpeditionAvailability": {"zeta": 3, "alpha": 0, "mid": 1}, "SimultaneousExpeditions": 2}})";

    const ExpeditionGlobalLevelConfig& level = *registry.ExpeditionGlobalLevelTable()->Item("l2");
    EXPECT_EQ(KeysOf(level.ProgressRequirements()), (std::vector<std::string>{"scout", "hunt", "bounty"}));
    EXPECT_EQ(level.ProgressRequirements()["hunt"], 2);
    EXPECT_EQ(KeysOf(level.ExpeditionAvailability()), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    // A count of zero is a real entry. "alpha" is listed among the keys above and reads back as 0,
    // so code must not take a zero for a missing member.
    EXPECT_EQ(level.ExpeditionAvailability()["alpha"], 0);
    EXPECT_EQ(level.SimultaneousExpeditions(), 2);
    // The JSON row has no member for this flag, so the check fixes the value of an absent boolean
    // as false.
    EXPECT_FALSE(level.IsButtonVisible());
}

// Two members and four bad values give eight cases. The values are a number in quotes, a fraction,
// 2 to the power 32 (which a cut to 32 bits would turn into 0) and null. In each case the error
// has to come from building the table, before a row can be asked for its counts.
TEST(ExpeditionRowsTest, AGlobalLevelCountThatIsNoIntegerFailsTheTableRead) {
    for (const char* member : {"ProgressRequirements", "ExpeditionAvailability"}) {
        for (const char* value : {R"("3")", "1.5", "4294967296", "null"}) {
            // The registry is created inside the inner loop so that no table or file of the
            // previous case can carry over into the next one.
            JsonFixtureRegistry registry;
            // For "ProgressRequirements" and 1.5 the pieces join to {"l1": {"Key": "l1",
            // "ProgressRequirements": {"ember": 1.5}}}. The three closing braces end the map, the
            // row and the table, so the text stays well-formed JSON and the value alone is at
            // fault.
            registry.Files["expeditionGlobalLevel"] =
                std::string(R"({"l1": {"Key": "l1", ")") + member + R"(": {"ember": )" + value + "}}}";
            EXPECT_THROW((void)registry.ExpeditionGlobalLevelTable(), Ember::FormatException)
                << member << " " << value;
        }
    }
}

// No file is set for "expeditionRarityDuration": the duration rows exist only as objects nested in
// a task. They still have to know the registry, because their hint is a reference into the
// localization table.
TEST(ExpeditionRowsTest, TaskDurationsByRarityAreEmbeddedRowsWithTheirManager) {
    JsonFixtureRegistry registry;
    // The localization row holds the text id, and the display text is registered here under that
    // id. Value() is expected to give the display text, not the "hint_legendary" stored in the
    // row.
    registry.Texts["hint_legendary"] = "Legendary heroes are faster";
    registry.Files["localization"] =
        R"({"hint_legendary": {"key": "hint_legendary", "value": "hint_legendary"},
        "hint_epic": {"key": "hint_epic", "value": "hint_epic"}})";
    registry.Files["expeditionGlobalGoal"] = R"({"scout": {"Key": "scout"}})";
    registry.Files["expeditionTask"] = R"({
        "long": {"Key": "long", "DurationSec": 7200, "RewardGold": 350, "GlobalGoalId": "scout",
                 "DurationRarity": {"legendary": {"DurationSec": 3600, "HintLocalized": "hint_legendary"},
                                    "epic": {"DurationSec": 5400, "HintLocalized": "hint_epic"}}},
        "short": {"Key": "short", "DurationSec": 600}})";

    const ExpeditionTaskConfig& task = *registry.ExpeditionTaskTable()->Item("long");
    // References are compared by address throughout. The task must reach the very row that the
    // goal table holds, and a copy with equal fields would fail.
    EXPECT_EQ(task.GlobalGoalIdRef(), registry.ExpeditionGlobalGoalTable()->Item("scout"));
    // This is an assertion, not an expectation, because the next line indexes "legendary" and
    // needs the entry to exist. The order "legendary", "epic" is again that of the file, not of
    // the alphabet.
    ASSERT_EQ(KeysOf(task.DurationRarity()), (std::vector<std::string>{"legendary", "epic"}));
    const ExpeditionRarityDurationConfig& legendary = task.DurationRarity()["legendary"];
    EXPECT_EQ(legendary.DurationSec(), 3600);
    // A nested row does not come out of a table of its own, so its link to the manager is checked
    // separately. The hint reference below has to end in this same registry's localization row.
    EXPECT_EQ(legendary.ConfigManager(), &registry);
    ASSERT_EQ(legendary.HintLocalizedRef(), registry.LocalizationTable()->Item("hint_legendary"));
    EXPECT_EQ(legendary.HintLocalizedRef()->Value(), "Legendary heroes are faster");
    // Rarities without an override are absent from the map instead of being filled with the task's
    // own 7200 seconds, so a reader has to test for the key first.
    EXPECT_FALSE(task.DurationRarity().ContainsKey("common"));

    // A task without overrides keeps its own duration for every rarity.
    const ExpeditionTaskConfig& plain = *registry.ExpeditionTaskTable()->Item("short");
    // Leaving out "DurationRarity" gives an empty map that can be queried, not a null one.
    EXPECT_EQ(plain.DurationRarity().Count(), 0);
    EXPECT_EQ(plain.DurationSec(), 600);
}

// The walk reports the rows that a task leads to, but not the task itself. "rare" stands before
// "common" in the file, so a walk sorted by key would give the wrong order.
TEST(ExpeditionRowsTest, AWalkOfATaskReachesItsGoalAndThenItsDurationsInOrder) {
    JsonFixtureRegistry registry;
    registry.Files["expeditionGlobalGoal"] = R"({"hunt": {"Key": "hunt"}})";
    registry.Files["expeditionTask"] = R"({"t": {"Key": "t", "GlobalGoalId": "hunt",
        "DurationRarity": {"rare": {"DurationSec": 50}, "common": {"DurationSec": 90}}}})";
    const ExpeditionTaskConfig& task = *registry.ExpeditionTaskTable()->Item("t");

    std::vector<const IConfig*> reached;
    // The callback stores addresses, so the comparison below holds only if Visit passes the rows
    // themselves. The pointers stay usable because the registry outlives the vector.
    ExpeditionTaskConfig::Declaration().Visit(task, [&](const IConfig& row) { reached.push_back(&row); });
    const std::vector<const IConfig*> expected{registry.ExpeditionGlobalGoalTable()->Item("hunt"),
                                               &task.DurationRarity()["rare"],
                                               &task.DurationRarity()["common"]};
    EXPECT_EQ(reached, expected);
}

// The four ids "b", "", "no_such_task" and "a" resolve to two rows, b and then a. "Once" in the
// test name is about building the list: the result of the first call is kept.
TEST(ExpeditionRowsTest, ATaskSetListsOnlyItsExistingTasksInOrderOnce) {
    JsonFixtureRegistry registry;
    registry.Files["expeditionTask"] = R"({"a": {"Key": "a"}, "b": {"Key": "b"}})";
    registry.Files["expeditionTaskSet"] = R"({"set": {"Key": "set", "tasks": ["b", "", "no_such_task", "a"]},
        "none": {"Key": "none"}})";

    // The reference is not const because the test changes the public Tasks field further down.
    ExpeditionTaskSetConfig& set = *registry.ExpeditionTaskSetTable()->Item("set");
    // The raw field keeps what the file says, including the blank and the unknown id. Filtering
    // happens in TasksList() alone.
    EXPECT_EQ(set.Tasks, (std::vector<std::string>{"b", "", "no_such_task", "a"}));
    // Binding a reference instead of copying lets the later check compare the address of the
    // returned vector.
    const std::vector<ExpeditionTaskConfig*>& tasks = set.TasksList();
    auto* rows = registry.ExpeditionTaskTable();
    EXPECT_EQ(tasks, (std::vector<ExpeditionTaskConfig*>{rows->Item("b"), rows->Item("a")}));

    // The raw list now has five ids, but the resolved one still has two rows at the same address.
    // A change to Tasks after the first TasksList() call therefore has no effect, and code that
    // edits the ids has to do so before that call.
    set.Tasks.push_back("b");
    EXPECT_EQ(&set.TasksList(), &tasks);
    EXPECT_EQ(set.TasksList().size(), 2u);

    // A set without a "tasks" member gives an empty list, so callers can loop over it without a
    // special case.
    EXPECT_TRUE(registry.ExpeditionTaskSetTable()->Item("none")->TasksList().empty());
}

// The expedition uses slot "north" and its faction uses slot "marker". With two different slots, a
// mix-up between the two MapSlotId references would show up.
TEST(ExpeditionRowsTest, AnExpeditionAndItsFactionResolveTheirMapChestAndArt) {
    JsonFixtureRegistry registry;
    // The negative CoordX makes sure that coordinates are read as signed numbers.
    registry.Files["expeditionMapSlot"] = R"({"north": {"Key": "north", "CoordX": -220, "CoordY": 180,
        "HeaderArt": "header"}, "marker": {"Key": "marker"}})";
    registry.Files["resource"] = R"({"header": {"Key": "header"}, "marker_art": {"Key": "marker_art"}})";
    registry.Files["troopChest"] = R"({"basic": {"Key": "basic"}})";
    registry.Files["expeditionTaskSet"] = R"({"tasks": {"Key": "tasks"}})";
    registry.Files["expeditionFaction"] = R"({"ember": {"Key": "ember", "MapSlotId": "marker",
        "MapSlotIcon": "marker_art", "FactionArt": "", "RewardRequired": 5, "RewardsCount": 3,
        "TroopChestId": "basic"}})";
    registry.Files["expedition"] = R"({"first": {"Key": "first", "FactionId": "ember", "MapSlotId": "north",
        "ExpeditionTaskSetId": "tasks", "IsTutorial": true}})";

    const ExpeditionConfig& expedition = *registry.ExpeditionTable()->Item("first");
    const ExpeditionFactionConfig* faction = expedition.FactionIdRef();
    ASSERT_EQ(faction, registry.ExpeditionFactionTable()->Item("ember"));
    EXPECT_EQ(expedition.ExpeditionTaskSetIdRef(), registry.ExpeditionTaskSetTable()->Item("tasks"));
    EXPECT_TRUE(expedition.IsTutorial());
    const ExpeditionMapSlotConfig* slot = expedition.MapSlotIdRef();
    // The slot is dereferenced on the next lines, so a failed lookup has to end the test here.
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->CoordX(), -220);
    EXPECT_EQ(slot->HeaderArtRef(), registry.ResourceTable()->Item("header"));
    EXPECT_EQ(faction->MapSlotIdRef(), registry.ExpeditionMapSlotTable()->Item("marker"));
    EXPECT_EQ(faction->MapSlotIconRef(), registry.ResourceTable()->Item("marker_art"));
    // An empty id counts as no reference and gives null without an error, so art references need a
    // null check before use.
    EXPECT_EQ(faction->FactionArtRef(), nullptr);
    EXPECT_EQ(faction->TroopChestIdRef(), registry.TroopChestTable()->Item("basic"));
    EXPECT_EQ(faction->RewardRequired(), 5);
}

// The ability row is written to the "abilityAddUnitModifier" file, yet the tournament finds it
// through the battlefield ability table. That table merges rows from concrete ability tables and
// hands out the same objects.
TEST(TournamentRowsTest, ATournamentResolvesItsFactionAndItsBattlefieldAbilityThroughTheComposite) {
    JsonFixtureRegistry registry;
    registry.Files["faction"] = R"({"human": {"Key": "human"}})";
    registry.Files["abilityAddUnitModifier"] = R"({"glow": {"Key": "glow"}})";
    registry.Files["resourceBundleSprite"] = R"({"icon": {"Key": "icon"}})";
    registry.Files["resourceBundleTemplate"] = R"({"header": {"Key": "header"}})";
    registry.Files["tournament"] = R"({"cup": {"Key": "cup", "FactionId": "human", "Icon": "icon",
        "HeaderTemplateId": "header", "FormationKeyPvE": "enemy_wall", "BattlefieldAbilityPvE": "glow"}})";

    const TournamentConfig& cup = *registry.TournamentTable()->Item("cup");
    EXPECT_EQ(cup.FactionIdRef(), registry.FactionTable()->Item("human"));
    EXPECT_EQ(cup.BattlefieldAbilityPvERef(), registry.BattleFieldAbilityTable()->Item("glow"));
    // The cast turns the row pointer into the interface type before the comparison. In a class
    // with several bases an interface pointer can hold a different address than the row pointer,
    // so the conversion matters and a reinterpret_cast would not do.
    EXPECT_EQ(cup.BattlefieldAbilityPvERef(),
              static_cast<IBattleFieldAbility*>(registry.AbilityAddUnitModifierTable()->Item("glow")));
    EXPECT_EQ(cup.IconRef(), registry.ResourceBundleSpriteTable()->Item("icon"));
    EXPECT_EQ(cup.HeaderTemplateIdRef(), registry.ResourceBundleTemplateTable()->Item("header"));
    // The formation is checked as a plain string. The registry holds no row called "enemy_wall",
    // and the tournament table still loads.
    EXPECT_EQ(cup.FormationKeyPvE(), "enemy_wall");
}

// The colours are nested objects reached through pointers, and they are null when the row leaves
// them out. The server number is not a unique key, so a lookup by number has to expect more than
// one match.
TEST(ClanRowsTest, FlagPiecesCarryTheirServerNumbersColoursAndSprites) {
    JsonFixtureRegistry registry;
    registry.Files["resourceBundleSprite"] = R"({"shield": {"Key": "shield"}})";
    registry.Files["clanAvatarColor"] = R"({
        "azure": {"Key": "azure", "ServerAvatarColorId": 2,
                  "ColorCode": {"Red": 40, "Green": 90, "Blue": 200, "Alpha": 255},
                  "ColorOutlineCode": {"Red": 230, "Green": 231, "Blue": 240, "Alpha": 128}},
        "azure_dark": {"Key": "azure_dark", "ServerAvatarColorId": 2}})";
    registry.Files["clanAvatar"] =
        R"({"shield": {"Key": "shield", "ServerAvatarId": 7, "IconId": "shield"}})";

    const ClanAvatarColorConfig& azure = *registry.ClanAvatarColorTable()->Item("azure");
    EXPECT_EQ(azure.ServerAvatarColorId(), 2);
    ASSERT_NE(azure.ColorCode(), nullptr);
    ASSERT_NE(azure.ColorOutlineCode(), nullptr);
    // The fill and outline colours differ in each channel (40/230, 90/231, 200/240, 255/128).
    // Swapping the two objects, or two channels of one, would change the numbers checked here.
    EXPECT_EQ(azure.ColorCode()->Blue(), 200);
    EXPECT_EQ(azure.ColorOutlineCode()->Green(), 231);
    EXPECT_EQ(azure.ColorOutlineCode()->Alpha(), 128);
    // Two styles may share a number; the second has no colours of its own.
    const ClanAvatarColorConfig& dark = *registry.ClanAvatarColorTable()->Item("azure_dark");
    EXPECT_EQ(dark.ServerAvatarColorId(), 2);
    EXPECT_EQ(dark.ColorCode(), nullptr);

    const ClanAvatarConfig& shield = *registry.ClanAvatarTable()->Item("shield");
    EXPECT_EQ(shield.ServerAvatarId(), 7);
    // The avatar and its sprite share the key "shield", so this confirms that IconId is looked up
    // in the sprite table and not among the avatars.
    EXPECT_EQ(shield.IconIdRef(), registry.ResourceBundleSpriteTable()->Item("shield"));
}

TEST(ClanRowsTest, ConstantsRegionsAndRolesResolveTheirCurrenciesAndTitles) {
    JsonFixtureRegistry registry;
    // Display text is registered for the region title but not for the role title. That is why the
    // region is checked by its text and the role by the row it points to.
    registry.Texts["region_de"] = "Germany";
    registry.Files["currency"] = R"({"gems": {"Key": "gems"}, "gold": {"Key": "gold"}})";
    registry.Files["localization"] = R"({"region_de": {"key": "region_de", "value": "region_de"},
        "role_leader": {"key": "role_leader", "value": "role_leader"}})";
    // This table is a single object: its members stand at the top level with no row key around
    // them, and ClanConstants() returns that one row directly.
    registry.Files["clanConstants"] =
        R"({"MaxMembersCount": 30, "NameMinCharacters": 3, "NameMaxCharacters": 16,
        "DescriptionMaxCharacters": 120, "ChatMaxMessageLength": 200, "CreateCurrencyId": "gems",
        "CreateCurrencyAmount": 500, "EditCurrencyId": "gold", "EditCurrencyAmount": 100})";
    registry.Files["clanRegion"] = R"({"country_de": {"Key": "country_de", "IsCountry": true,
        "ContryIsoCode": "DE", "Order": 20, "Title_Localized": "region_de"}})";
    registry.Files["clanRole"] =
        R"({"leader": {"Key": "leader", "Rank": 2, "Title_Localized": "role_leader"}})";

    const ClanConstantsConfig& constants = *registry.ClanConstants();
    EXPECT_EQ(constants.MaxMembersCount(), 30);
    EXPECT_EQ(constants.NameMaxCharacters(), 16);
    // Creating costs gems and editing costs gold, so exchanging the two currency references would
    // fail one of these checks.
    EXPECT_EQ(constants.CreateCurrencyIdRef(), registry.CurrencyTable()->Item("gems"));
    EXPECT_EQ(constants.CreateCurrencyAmount(), 500);
    EXPECT_EQ(constants.EditCurrencyIdRef(), registry.CurrencyTable()->Item("gold"));
    // The file gives no minimum length for the description, and an absent integer reads as 0.
    EXPECT_EQ(constants.DescriptionMinCharacters(), 0);

    const ClanRegionConfig& region = *registry.ClanRegionTable()->Item("country_de");
    EXPECT_TRUE(region.IsCountry());
    // The accessor and the JSON member use the same spelling, and the data is matched by that
    // name, so the two have to be changed together.
    EXPECT_EQ(region.ContryIsoCode(), "DE");
    EXPECT_EQ(region.Order(), 20);
    // Value() is called on this reference next, so an unresolved title has to stop the test first.
    ASSERT_NE(region.Title_LocalizedRef(), nullptr);
    EXPECT_EQ(region.Title_LocalizedRef()->Value(), "Germany");

    const ClanRoleConfig& role = *registry.ClanRoleTable()->Item("leader");
    EXPECT_EQ(role.Rank(), 2);
    EXPECT_EQ(role.Title_LocalizedRef(), registry.LocalizationTable()->Item("role_leader"));
}

}  // namespace
}  // namespace Model::Configs
