/*
 * Checks how rows of the battlefield ability tables become states and how those states act on
 * units. The factory builds a state from a row, a test lists it in the field's Abilities, and one
 * updater step hands it to the service for its class. After that the service reacts to bus events:
 * unit creation, mind control, battle setup and war end for the unit modifiers, war start for the
 * hero ability flag. The fixture's kit holds the field, bus and journal the tests share, and its
 * constructor asks for both services before a test adds units.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SetupKit.h"
#include "battle/kernel/WarManagerEvents.h"
#include "config/battle/AbilityAddUnitModifierConfig.h"
#include "config/battle/AbilityDisableHeroAbilityConfig.h"

namespace Battle {
namespace {

using Lines = std::vector<std::string>;
using Model::Configs::AbilityAddUnitModifierConfig;
using Model::Configs::AbilityDisableHeroAbilityConfig;
using TestKit::SetupKit;
using TestKit::UnitKind;
using ModifierMap = BattlefieldAddUnitModifierState::ModifierMap;

// curse names the same modifier as rally, so both receive the two nested rows whose ModifierKey is
// rally; they differ in side and unit filter. The Group texts "ally" and "Ally" differ only in
// case, which the factory test relies on.
const SetupKit::Files Tables = {
    {"abilityAddUnitModifier", R"({
        "rally": {"Key": "rally", "Modifier": "rally", "Units": "", "Group": "ally"},
        "curse": {"Key": "curse", "Modifier": "rally", "Units": "archers", "Group": "enemy"},
        "plain": {"Key": "plain", "Modifier": "", "Group": "Ally"}
    })"},
    {"unitParameterModifier", R"({"rally": {"Key": "rally"}})"},
    {"unitParameterModifierNested", R"({
        "rally_attack": {"Key": "rally_attack", "ModifierKey": "rally", "Type": "AttackMultiplier", "Value": 2},
        "rally_evasion": {"Key": "rally_evasion", "ModifierKey": "rally", "Type": "EvasionSum", "Value": 0.25}
    })"},
    {"unitSet", R"({"archers": {"Key": "archers"}})"},
    {"unitSetNested", R"({
        "archers_archer": {"Key": "archers_archer", "UnitSetId": "archers", "Unit": "archer"},
        "archers_dragon": {"Key": "archers_dragon", "UnitSetId": "archers", "Unit": "dragon"}
    })"},
    {"abilityDisableHeroAbility", R"({"fog": {"Key": "fog"}})"},
};

struct BattlefieldAbilities : ::testing::Test {
    BattlefieldAbilities() {
        Kit.Service<BattlefieldAddUnitModifierService>();
        Kit.Service<BattlefieldDisableHeroAbilityService>();
        Kit.RecordModifiers();
    }

    // Rows of both ability tables are found through this one combined table: "rally" comes from
    // the modifier rows and "fog" from the disabling rows.
    std::shared_ptr<BattlefieldAbilityState> Create(const std::string& key) {
        return Kit.Service<BattlefieldAbilityStateFactory>().Create(Kit.Configs->BattleFieldAbilityTable()->Item(key));
    }

    // Builds a state without a config row, for values the tables do not hold. The constructor
    // takes the filter before the modifiers, the reverse of this helper; leaving out units means
    // no filter by unit.
    static std::shared_ptr<BattlefieldAddUnitModifierState> State(UnitsGroupSide side, ModifierMap modifiers,
                                                                  std::optional<UnitKeySet> units = std::nullopt) {
        return std::make_shared<BattlefieldAddUnitModifierState>(side, std::move(units), std::move(modifiers));
    }

    // Entries go in one by one in the order written. The order matters to tests that compare whole
    // journals, since modifiers are applied in map order.
    static ModifierMap Map(std::initializer_list<std::pair<std::string, Modifier>> entries) {
        ModifierMap map;
        for (const auto& [key, modifier] : entries) {
            map.SetItem(key, modifier);
        }
        return map;
    }

    // Runs the ability updater alone. Units do not act and no timers are advanced here, so journal
    // entries come from the abilities or from an event the test publishes.
    void Step() { Kit.Service<BattlefieldAbilityUpdater>().Update(*Kit.Field); }

    // GoogleTest builds a new fixture for each test, so states, unit numbers and journal entries
    // never carry over from one test to the next.
    SetupKit Kit{Tables};
};

TEST_F(BattlefieldAbilities, FactoryBuildsStatesFromTheRowsExactClass) {
    auto rally = std::dynamic_pointer_cast<BattlefieldAddUnitModifierState>(Create("rally"));
    ASSERT_NE(rally, nullptr);
    EXPECT_EQ(rally->UnitGroupSide, UnitsGroupSide::Ally);
    // No filter is an unset optional, not an empty set.
    EXPECT_FALSE(rally->UnitIds.has_value());
    ASSERT_TRUE(rally->Modifiers.has_value());
    // The child rows by their keys, in table order (a table holds each key once: its rows are
    // named by their keys).
    Lines keys;
    for (const auto& [key, modifier] : *rally->Modifiers) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (Lines{"rally_attack", "rally_evasion"}));
    EXPECT_EQ(rally->Modifiers->Item("rally_attack"), Modifier(ModifierType::AttackMultiplier, 2));
    // 0.25 has an exact binary form, so the value read from JSON can be compared without a
    // tolerance.
    EXPECT_EQ(rally->Modifiers->Item("rally_evasion"), Modifier(ModifierType::EvasionSum, 0.25f));

    auto curse = std::dynamic_pointer_cast<BattlefieldAddUnitModifierState>(Create("curse"));
    EXPECT_EQ(curse->UnitGroupSide, UnitsGroupSide::Enemy);
    ASSERT_TRUE(curse->UnitIds.has_value());
    EXPECT_TRUE(curse->UnitIds->Contains("archer"));
    // The filter is gathered from the nested rows whose UnitSetId is archers: archer and dragon,
    // hence two.
    EXPECT_EQ(curse->UnitIds->Count(), 2);

    auto plain = std::dynamic_pointer_cast<BattlefieldAddUnitModifierState>(Create("plain"));
    // Group matching is case-sensitive: "ally" gave Ally above, while "Ally" matches no side and
    // falls back to Everyone instead of raising an error.
    EXPECT_EQ(plain->UnitGroupSide, UnitsGroupSide::Everyone);
    EXPECT_EQ(plain->Modifiers->Count(), 0);

    auto fog = std::dynamic_pointer_cast<BattlefieldDisableHeroAbilityState>(Create("fog"));
    ASSERT_NE(fog, nullptr);
    // Compares pointers: the state refers to the table's own row.
    EXPECT_EQ(fog->Config, Kit.Configs->BattleFieldAbilityTable()->Item("fog"));
}

TEST_F(BattlefieldAbilities, FactoryAndUpdaterRejectUnknownClassesWithTheirMessages) {
    // Implements the interface directly and does not supply a type name of its own, which is why
    // the expected message shows the interface's name.
    struct Unknown final : Model::Configs::IBattleFieldAbility {
        std::vector<int32_t> GetBattlefieldAbilityValues() const override { return {}; }
    } unknown;
    auto& factory = Kit.Service<BattlefieldAbilityStateFactory>();
    EXPECT_FALSE(factory.CanCreate(&unknown));
    EXPECT_FALSE(factory.CanCreate(nullptr));
    EXPECT_TRUE(factory.CanCreate(Kit.Configs->BattleFieldAbilityTable()->Item("fog")));
    try {
        factory.Create(&unknown);
        // ADD_FAILURE records the failure without leaving the test, so the checks further down
        // still run.
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_STREQ(error.what(),
                     "Ability config 'Model.Configs.IBattleFieldAbility' does not have battlefield ability implementation");
        EXPECT_EQ(error.ParamName(), "ability");
    }
    // Null has its own exception type. CanCreate merely answers false for it, so a caller that
    // asks first sees no difference between null and an unknown class.
    EXPECT_THROW(factory.Create(nullptr), Ember::ArgumentNullException);

    struct UnknownState final : BattlefieldAbilityState {
        std::string_view StateTypeName() const override { return "Test.UnknownState"; }
    };
    // The unknown state stands second, after one the updater can handle, and the error must name
    // the second.
    Kit.Field->Abilities = {State(UnitsGroupSide::Everyone, Map({})), std::make_shared<UnknownState>()};
    try {
        Step();
        ADD_FAILURE() << "no error";
    } catch (const Ember::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Could not find ability service for 'Test.UnknownState'");
    }
}

// Unit numbers follow the order of adding: archer#0 is the player's, archer#1 the enemy's,
// knight#2 the player's and knight#3 the enemy's. rally is for allies, so only #0 and #2 may
// appear in the journal.
TEST_F(BattlefieldAbilities, AddUnitModifierReachesUnitsOnceAtTheFirstStepAndLaterOnCreation) {
    Kit.Add("archer");
    Unit& enemy = Kit.Add("archer", CharacterGroup::Enemy);
    Kit.Field->Abilities = {Create("rally")};
    EXPECT_TRUE(Kit.Journal.empty()) << "nothing before the first step";

    Step();
    EXPECT_EQ(Kit.Journal, (Lines{"archer#0 + AttackMultiplier 2", "archer#0 + EvasionSum 0.25"}));
    // An applied state is not applied again, so this step adds no lines. The knight's two lines
    // below come from its creation, as no step follows it.
    Step();
    Unit& later = Kit.Add("knight");
    Kit.Add("knight", CharacterGroup::Enemy);
    EXPECT_EQ(Kit.Journal, (Lines{"archer#0 + AttackMultiplier 2", "archer#0 + EvasionSum 0.25",
                                  "knight#2 + AttackMultiplier 2", "knight#2 + EvasionSum 0.25"}));
    EXPECT_EQ(SetupKit::ModifiersOf(later), (Lines{"AttackMultiplier rally_attack 2", "EvasionSum rally_evasion 0.25"}));
    EXPECT_EQ(enemy.Modifiers.Count(), 0);
    // Still one entry after two steps: the service does not take the same state in twice.
    EXPECT_EQ(Kit.Service<BattlefieldAddUnitModifierService>().CurrentBattleStates().size(), 1u);
}

TEST_F(BattlefieldAbilities, AppliesAsThePlayerSoEnemyMeansTheOpponentAndNeverBosses) {
    // An enemy-side ability is listed after the player's; its "enemy" still means the opponent.
    Kit.Add("archer");
    Kit.Add("archer", CharacterGroup::Enemy);
    Kit.Add("dragon", CharacterGroup::Enemy, UnitKind::Boss);
    Kit.Add("knight", CharacterGroup::Enemy);
    Kit.Field->Abilities = {Create("curse")};
    Step();
    // Of the four units only archer#1 passes both tests. archer#0 is on the player's side,
    // dragon#2 is in the unit set but is a boss, and knight#3 is not in the set.
    EXPECT_EQ(Kit.Journal, (Lines{"archer#1 + AttackMultiplier 2", "archer#1 + EvasionSum 0.25"}));
}

TEST_F(BattlefieldAbilities, AStateWithoutValuesCountsAsAppliedAndReactsToNothing) {
    auto empty = State(UnitsGroupSide::Everyone, Map({}));
    // Made directly because State always passes a map and so cannot express absent modifiers.
    auto absent = std::make_shared<BattlefieldAddUnitModifierState>(UnitsGroupSide::Everyone, std::nullopt, std::nullopt);
    Kit.Add("archer");
    Kit.Field->Abilities = {empty, absent};
    Step();
    Kit.Add("knight");
    EXPECT_TRUE(empty->IsApplied());
    EXPECT_TRUE(absent->IsApplied());
    EXPECT_FALSE(empty->BatchParamsWithUnits.has_value());
    // Neither state is kept by the service, which is why the knight created after the step
    // received nothing.
    EXPECT_TRUE(Kit.Service<BattlefieldAddUnitModifierService>().CurrentBattleStates().empty());
    EXPECT_TRUE(Kit.Journal.empty());
}

TEST_F(BattlefieldAbilities, MindControlFollowsTheNewSideOnceAtStartAndOnceAtEnd) {
    Unit& turned = Kit.Add("archer", CharacterGroup::Enemy);
    Kit.Add("knight");
    Kit.Field->Abilities = {State(UnitsGroupSide::Ally, Map({{"bonus", Modifier(ModifierType::HpMultiplier, 1.5f)}}))};
    Step();
    // Drops the knight's line from the first step, leaving only what the mind control events
    // cause.
    Kit.Journal.clear();

    // The side has to change before the event is published, because the service judges the unit by
    // the side it has at that moment. Here the archer becomes an ally and gains the modifier;
    // below it is an enemy again and loses it.
    turned.Group = CharacterGroup::Player;
    Kit.Bus->Publish(EventUnitStatusMindControl(nullptr, &turned, true));
    EXPECT_EQ(Kit.Journal, (Lines{"archer#0 + HpMultiplier 1.5"}));

    turned.Group = CharacterGroup::Enemy;
    Kit.Bus->Publish(EventUnitStatusMindControl(nullptr, &turned, false));
    EXPECT_EQ(Kit.Journal, (Lines{"archer#0 + HpMultiplier 1.5", "archer#0 - HpMultiplier 1.5"}));
    EXPECT_EQ(turned.Modifiers.Item(ModifierType::HpMultiplier).Count(), 0);
}

TEST_F(BattlefieldAbilities, ALaterStateOnTheSameKeyReplacesTheValueInPlace) {
    Unit& archer = Kit.Add("archer");
    auto first = State(UnitsGroupSide::Everyone, Map({{"shared", Modifier(ModifierType::AttackMultiplier, 1.5f)},
                                                       {"own", Modifier(ModifierType::AttackMultiplier, 3)}}));
    auto second = State(UnitsGroupSide::Everyone, Map({{"shared", Modifier(ModifierType::AttackMultiplier, 2)}}));
    Kit.Field->Abilities = {first, second};
    Step();
    // The second state overwrites shared, 1.5 becoming 2, but the entry keeps its place before
    // own. Values under one key do not stack.
    EXPECT_EQ(SetupKit::ModifiersOf(archer), (Lines{"AttackMultiplier shared 2", "AttackMultiplier own 3"}));

    // Mind control removes every key of both; the shared entry goes once, with the value it held.
    Kit.Journal.clear();
    Kit.Bus->Publish(EventUnitStatusMindControl(nullptr, &archer, true));
    // After the two removals the states are applied again in list order: the first gives 1.5 and
    // 3, then the second replaces shared with 2. The unit ends as it was before, and a replacement
    // is logged as a plain addition.
    EXPECT_EQ(Kit.Journal, (Lines{"archer#0 - AttackMultiplier 2", "archer#0 - AttackMultiplier 3",
                                  "archer#0 + AttackMultiplier 1.5", "archer#0 + AttackMultiplier 3",
                                  "archer#0 + AttackMultiplier 2"}));
}

TEST_F(BattlefieldAbilities, SetupAndWarEndStopOfferingButLeaveTheModifiers) {
    // Run 0 publishes a battle setup, run 1 a war end. Each needs its own kit, because the first
    // event has already emptied the service.
    for (int clear = 0; clear < 2; ++clear) {
        SetupKit kit(Tables);
        kit.Service<BattlefieldAddUnitModifierService>();
        Unit& archer = kit.Add("archer");
        kit.Field->Abilities = {State(UnitsGroupSide::Everyone, Map({{"k", Modifier(ModifierType::AttackMultiplier, 2)}}))};
        kit.Service<BattlefieldAbilityUpdater>().Update(*kit.Field);
        if (clear == 0) {
            kit.Bus->Publish(EventBattleSetup(kit.Field.get()));
        } else {
            kit.Bus->Publish(EventWarManagerWarEnded());
        }
        Unit& later = kit.Add("knight");
        EXPECT_EQ(SetupKit::ModifiersOf(archer), (Lines{"AttackMultiplier k 2"})) << clear;
        // The state is for everyone, so the knight would have had the modifier if the service
        // still held the state. The archer keeps the one it was given.
        EXPECT_EQ(later.Modifiers.Count(), 0) << clear;
        EXPECT_TRUE(kit.Service<BattlefieldAddUnitModifierService>().CurrentBattleStates().empty());
    }
}

TEST_F(BattlefieldAbilities, DisableHeroAbilityIsOnFromWarStartUntilTheFirstUpdateThenOffEveryStep) {
    auto& flag = Kit.Service<BattlefieldDisableHeroAbilityService>();
    auto fog = Create("fog");
    Kit.Field->Abilities = {fog};
    // Listing the ability changes nothing by itself; the flag falls only when the updater runs.
    EXPECT_TRUE(flag.IsHeroAbilityEnabled());
    Step();
    EXPECT_FALSE(flag.IsHeroAbilityEnabled());
    Kit.Bus->Publish(EventWarManagerWarStarted());
    EXPECT_TRUE(flag.IsHeroAbilityEnabled());
    Step();
    EXPECT_FALSE(flag.IsHeroAbilityEnabled());
    // Not applied once: a later war start is switched off again by the next step.
    Kit.Bus->Publish(EventWarManagerWarStarted());
    Step();
    EXPECT_FALSE(flag.IsHeroAbilityEnabled());

    // A field without the ability shows that the step alone leaves the flag on.
    SetupKit without(Tables);
    auto& other = without.Service<BattlefieldDisableHeroAbilityService>();
    without.Service<BattlefieldAbilityUpdater>().Update(*without.Field);
    EXPECT_TRUE(other.IsHeroAbilityEnabled());
}

}  // namespace
}  // namespace Battle
