/*
 * Checks hero talents from the moment a hero is created until their effects are taken back. A
 * talent is set on the field first, the hero added after that receives it as a special-attack
 * state, and nothing changes until Perform hands that state to its ability service. From then on
 * the service keeps a running state that reacts to bus events: created units, deaths, mind
 * control, stat changes, battle setup and the war's end. The tests publish those events themselves
 * and compare the Journal, where the order of lines matters. Units are named by key and creation
 * index, so the order of Add calls decides the expected names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "SetupKit.h"
#include "battle/combat/AbilityManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleTalentsService.h"
#include "battle/setup/TalentAbilityServices.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/HeroTalentLevelConfig.h"

namespace Battle {
namespace {

using Lines = std::vector<std::string>;
using TestKit::SetupKit;
using TestKit::UnitKind;

// The rows link by key. Talent t_rally names ability "rally", whose Modifier leads to the nested
// rows with ModifierKey "rally", AttackMultiplier 1.5 and EvasionSum 0.25, and whose Units leads
// to the set "archers" with the one unit "archer". The nested rows' order is the order of the
// Journal lines, so moving them changes the expected results.
const SetupKit::Files Tables = {
    {"abilityInfo", R"({
        "rally_info": {"Key": "rally_info", "SourceEffectId": "inspired"},
        "curse_info": {"Key": "curse_info"},
        "stacks_info": {"Key": "stacks_info", "TargetRestrictionId": "immune"},
        "grant_info": {"Key": "grant_info"},
        "spark_info": {"Key": "spark_info"}
    })"},
    {"effect", R"({"inspired": {"Key": "inspired"}})"},
    {"effectStats", R"({"inspired_stat": {"Key": "inspired_stat", "EffectId": "inspired", "StatId": "inspired", "StatValue": 1}})"},
    {"abilityRestriction", R"({"immune": {"Key": "immune"}})"},
    {"abilityRestrictionStats", R"({"immune_stat": {"Key": "immune_stat", "AbilityRestrictionId": "immune", "StatId": "immune"}})"},
    {"stat", R"({"mark": {"Key": "mark"}, "inspired": {"Key": "inspired"}, "immune": {"Key": "immune"}})"},
    {"abilityAddUnitModifier", R"({
        "rally": {"Key": "rally", "AbilityInfoId": "rally_info", "Modifier": "rally", "Units": "archers", "Group": "ally"},
        "curse": {"Key": "curse", "AbilityInfoId": "curse_info", "Modifier": "curse", "Units": "everyone", "Group": "enemy"}
    })"},
    {"abilityAddUnitModifierOnStat", R"({
        "stacks": {"Key": "stacks", "AbilityInfoId": "stacks_info", "Modifier": "stacks", "Group": "", "Stat": "mark"}
    })"},
    {"abilityAddUnitAbility", R"({
        "grant": {"Key": "grant", "AbilityInfoId": "grant_info", "AddAbilityId": "spark", "Units": "archers", "Group": "ally"}
    })"},
    {"abilityHex", R"({"spark": {"Key": "spark", "AbilityInfoId": "spark_info"}})"},
    {"unitParameterModifier", R"({"rally": {"Key": "rally"}, "curse": {"Key": "curse"}, "stacks": {"Key": "stacks"}})"},
    {"unitParameterModifierNested", R"({
        "rally_attack": {"Key": "rally_attack", "ModifierKey": "rally", "Type": "AttackMultiplier", "Value": 1.5},
        "rally_evasion": {"Key": "rally_evasion", "ModifierKey": "rally", "Type": "EvasionSum", "Value": 0.25},
        "curse_attack": {"Key": "curse_attack", "ModifierKey": "curse", "Type": "AttackMultiplier", "Value": 0.5},
        "stacks_damage": {"Key": "stacks_damage", "ModifierKey": "stacks", "Type": "DamageMultiplier", "Value": 0.3},
        "stacks_attack": {"Key": "stacks_attack", "ModifierKey": "stacks", "Type": "AttackMultiplier", "Value": 0.15}
    })"},
    {"unitSet", R"({"archers": {"Key": "archers"}, "everyone": {"Key": "everyone"}})"},
    {"unitSetNested", R"({
        "archers_archer": {"Key": "archers_archer", "UnitSetId": "archers", "Unit": "archer"},
        "everyone_archer": {"Key": "everyone_archer", "UnitSetId": "everyone", "Unit": "archer"},
        "everyone_knight": {"Key": "everyone_knight", "UnitSetId": "everyone", "Unit": "knight"},
        "everyone_dragon": {"Key": "everyone_dragon", "UnitSetId": "everyone", "Unit": "dragon"}
    })"},
    {"heroTalentLevel", R"({
        "t_rally": {"Key": "t_rally", "AbilityId": "rally"},
        "t_curse": {"Key": "t_curse", "AbilityId": "curse"},
        "t_stacks": {"Key": "t_stacks", "AbilityId": "stacks"},
        "t_grant": {"Key": "t_grant", "AbilityId": "grant"}
    })"},
};

// Returns from the first pass of the loop, or null for a unit without special attacks. The tests
// use it on heroes that hold at most one.
AttackMachineState* FirstState(const Unit& unit) {
    for (const auto& [key, state] : unit.SpecialAttackStateMachines) {
        return state.get();
    }
    return nullptr;
}

// The set-up kit with the ability framework, the talent services and a battlefield that reads
// its talent tables through the config.
struct TalentKit : SetupKit {
    TalentKit() : SetupKit(Tables) {
        Locator.Register<UnitSystem>();
        TestKit::RegisterAttackStateServices(Locator);
        // As in the base kit, the table is built on demand, once the services it needs are
        // registered.
        Locator.Register(std::make_shared<AttackMachineStateFactory::AttackMachineStateFactoryProvider>(
            [this] { return AbilityWiringTables::MachineStates(Locator); }));
        Locator.Register<AttackMachineStateFactory>();
        Locator.Register<AbilityManager>();
        Locator.Register<AddUnitModifierAbilityService>();
        Locator.Register<AddUnitAbilityService>();
        Locator.Register<AddUnitModifierOnStatAbilityService>();
        Locator.Register<BattleTalentsService>();
        // The base constructor has already made a field and announced it as current. This one
        // replaces it because it is given the locator, so the activation and the owner's pointer
        // have to be set again, or the services would work on the old field.
        Field = std::make_shared<Battlefield>(nullptr, nullptr, nullptr, BattlefieldAbilities{}, Locator);
        Field->SetIsActive(true);
        Locator.GetInstance<BattlefieldOwner>()->SetCurrentBattlefield(Field);
        // Resolving the services here has them subscribed before a unit is announced; otherwise
        // the first hero added would get no talent.
        Service<BattleTalentsService>();
        Service<AddUnitModifierAbilityService>();
        Service<AddUnitAbilityService>();
        Service<AddUnitModifierOnStatAbilityService>();
        RecordModifiers();
    }

    // Call this before adding the hero: the talent is handed over when the unit is created,
    // matched by hero key and side.
    void GiveTalent(const std::string& heroKey, const std::string& talent, CharacterGroup group = CharacterGroup::Player) {
        Field->SetTalent(heroKey, *Configs->HeroTalentLevelTable()->Item(talent), group);
    }

    // The hero's talent performed, as its special-attack updater does it the first time.
    template <class TService, class TState>
    void Perform(Unit& hero) {
        // The cast gives null both for a hero without a talent and for one whose talent is of
        // another class. ASSERT leaves only this helper, so the calling test goes on after such a
        // failure.
        auto* state = dynamic_cast<TState*>(FirstState(hero));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(Service<TService>().Perform(hero, *state), UnitActionResult::Done);
    }
};

TEST(TalentsTest, OnlyHeroesGetTheTalentOfTheirKeyAndSide) {
    TalentKit kit;
    kit.GiveTalent("warden", "t_rally");
    kit.GiveTalent("warden", "t_curse", CharacterGroup::Enemy);
    // These four units differ from the matching case in one respect at a time: a troop with the
    // hero's key, a hero with another key, the right hero, and the same hero on the enemy side
    // with a talent of its own.
    Unit& troop = kit.Add("warden");
    Unit& other = kit.Add("sage", CharacterGroup::Player, UnitKind::Hero);
    Unit& hero = kit.Add("warden", CharacterGroup::Player, UnitKind::Hero);
    Unit& enemy = kit.Add("warden", CharacterGroup::Enemy, UnitKind::Hero);
    EXPECT_EQ(troop.SpecialAttackStateMachines.Count(), 0);
    EXPECT_EQ(other.SpecialAttackStateMachines.Count(), 0);
    ASSERT_EQ(hero.SpecialAttackStateMachines.Count(), 1);
    auto* rally = dynamic_cast<AddUnitModifierMachineState*>(FirstState(hero));
    ASSERT_NE(rally, nullptr);
    EXPECT_EQ(rally->Config().Key(), "rally");
    // Passive: queued first.
    EXPECT_EQ(hero.SpecialAttackStateQueue.front(), &rally->Ability());
    auto* curse = dynamic_cast<AddUnitModifierMachineState*>(FirstState(enemy));
    ASSERT_NE(curse, nullptr);
    EXPECT_EQ(curse->Config().Key(), "curse");
    EXPECT_TRUE(kit.Journal.empty()) << "nothing is in force before the hero performs it";
}

TEST(TalentsTest, InForceFromTheFirstPerformOnQualifyingUnitsAndOnUnitsCreatedLater) {
    TalentKit kit;
    kit.GiveTalent("warden", "t_rally");
    Unit& hero = kit.Add("warden", CharacterGroup::Player, UnitKind::Hero);
    // Creation order gives warden#0, archer#1, knight#2 and the enemy archer#3. The knight is not
    // in the unit set and the enemy archer is not an ally, so archer#1 is the one that qualifies.
    kit.Add("archer");
    kit.Add("knight");
    kit.Add("archer", CharacterGroup::Enemy);
    EXPECT_TRUE(kit.Journal.empty());

    kit.Perform<AddUnitModifierAbilityService, AddUnitModifierMachineState>(hero);
    EXPECT_EQ(kit.Journal, (Lines{"archer#1 + AttackMultiplier 1.5", "archer#1 + EvasionSum 0.25"}));
    // The ability's source effect goes to the hero.
    EXPECT_EQ(hero.StatContainer.GetStatValue("inspired"), 1);

    kit.Journal.clear();
    // No second Perform is needed: the running talent sees the creation event and applies itself
    // to archer#4, while the enemy archer after it is passed over.
    Unit& later = kit.Add("archer");
    kit.Add("archer", CharacterGroup::Enemy);
    EXPECT_EQ(kit.Journal, (Lines{"archer#4 + AttackMultiplier 1.5", "archer#4 + EvasionSum 0.25"}));
    const auto& running = kit.Service<AddUnitModifierAbilityService>().CurrentBattleStates();
    ASSERT_EQ(running.size(), 1u);
    // Units are listed in order of application, which is what the removal later walks backwards.
    EXPECT_EQ(running[0]->BatchParamsWithUnits->AppliedUnits, (std::vector<Unit*>{kit.Units[1].get(), &later}));
}

TEST(TalentsTest, AnEnemyTalentNeverTouchesBosses) {
    TalentKit kit;
    kit.GiveTalent("warden", "t_curse");
    Unit& hero = kit.Add("warden", CharacterGroup::Player, UnitKind::Hero);
    // The dragon belongs to the set "everyone" and stands on the enemy side, so being a boss is
    // the one thing that keeps it out. The last knight is left out because it is on the hero's own
    // side.
    kit.Add("dragon", CharacterGroup::Enemy, UnitKind::Boss);
    kit.Add("knight", CharacterGroup::Enemy);
    kit.Add("knight");
    kit.Perform<AddUnitModifierAbilityService, AddUnitModifierMachineState>(hero);
    EXPECT_EQ(kit.Journal, (Lines{"knight#2 + AttackMultiplier 0.5"}));
}

TEST(TalentsTest, TheHerosDeathTakesItsModifiersOffInReverseOrderOfApplication) {
    TalentKit kit;
    kit.GiveTalent("warden", "t_rally");
    Unit& hero = kit.Add("warden", CharacterGroup::Player, UnitKind::Hero);
    Unit& first = kit.Add("archer");
    kit.Perform<AddUnitModifierAbilityService, AddUnitModifierMachineState>(hero);
    kit.Add("archer");
    kit.Journal.clear();

    // The event alone drives the service; the test does not touch the unit's health or take it off
    // the field.
    kit.Bus->Publish(EventUnitKilled(&first));
    EXPECT_TRUE(kit.Journal.empty()) << "a unit that owns no talent changes nothing";
    kit.Bus->Publish(EventUnitKilled(&hero));
    // The units come in reverse, archer#2 before archer#1, but the modifiers of one unit keep
    // their table order, attack before evasion.
    EXPECT_EQ(kit.Journal, (Lines{"archer#2 - AttackMultiplier 1.5", "archer#2 - EvasionSum 0.25",
                                  "archer#1 - AttackMultiplier 1.5", "archer#1 - EvasionSum 0.25"}));
    EXPECT_TRUE(kit.Service<AddUnitModifierAbilityService>().CurrentBattleStates().empty());
    kit.Journal.clear();
    // The talent has stopped running, so a qualifying unit created after the hero's death gets
    // nothing.
    kit.Add("archer");
    EXPECT_TRUE(kit.Journal.empty());
}

TEST(TalentsTest, MindControlRemovesAtOnceAndReappliesOnlyIfTheUnitStillQualifies) {
    TalentKit kit;
    kit.GiveTalent("warden", "t_rally");
    Unit& hero = kit.Add("warden", CharacterGroup::Player, UnitKind::Hero);
    Unit& archer = kit.Add("archer");
    kit.Perform<AddUnitModifierAbilityService, AddUnitModifierMachineState>(hero);
    kit.Journal.clear();

    // The event does not move the unit, so the test sets its side first. With true the modifiers
    // go at once; with false the service checks the side the unit has at that moment.
    archer.Group = CharacterGroup::Enemy;
    kit.Bus->Publish(EventUnitStatusMindControl(nullptr, &archer, true));
    EXPECT_EQ(kit.Journal, (Lines{"archer#1 - AttackMultiplier 1.5", "archer#1 - EvasionSum 0.25"}));
    // Still on the other side when control ends: nothing comes back.
    kit.Bus->Publish(EventUnitStatusMindControl(nullptr, &archer, false));
    EXPECT_EQ(kit.Journal.size(), 2u);
    archer.Group = CharacterGroup::Player;
    // Ending control again, now with the archer back on the hero's side, adds the same two
    // modifiers anew.
    kit.Bus->Publish(EventUnitStatusMindControl(nullptr, &archer, false));
    EXPECT_EQ(kit.Journal, (Lines{"archer#1 - AttackMultiplier 1.5", "archer#1 - EvasionSum 0.25",
                                  "archer#1 + AttackMultiplier 1.5", "archer#1 + EvasionSum 0.25"}));
}

TEST(TalentsTest, SetupAndWarEndForgetTheRunningTalentsAndLeaveTheirEffects) {
    // The two passes use a fresh kit each: 0 ends the talents through battle setup, 1 through the
    // end of the war.
    for (int clear = 0; clear < 2; ++clear) {
        TalentKit kit;
        kit.GiveTalent("warden", "t_rally");
        Unit& hero = kit.Add("warden", CharacterGroup::Player, UnitKind::Hero);
        Unit& archer = kit.Add("archer");
        kit.Perform<AddUnitModifierAbilityService, AddUnitModifierMachineState>(hero);
        if (clear == 0) {
            kit.Bus->Publish(EventBattleSetup(kit.Field.get()));
        } else {
            kit.Bus->Publish(EventWarManagerWarEnded());
        }
        EXPECT_TRUE(kit.Service<AddUnitModifierAbilityService>().CurrentBattleStates().empty());
        kit.Journal.clear();
        // With no running state left, the hero's death has nothing to take back, and the new
        // archer gets no modifiers. The first archer keeps the two it had, because forgetting a
        // talent does not undo it.
        kit.Bus->Publish(EventUnitKilled(&hero));
        kit.Add("archer");
        EXPECT_TRUE(kit.Journal.empty()) << clear;
        EXPECT_EQ(SetupKit::ModifiersOf(archer), (Lines{"AttackMultiplier rally_attack 1.5", "EvasionSum rally_evasion 0.25"}));
    }
}

TEST(TalentsTest, AddUnitAbilityGivesAndTakesTheAbility) {
    TalentKit kit;
    kit.GiveTalent("warden", "t_grant");
    Unit& hero = kit.Add("warden", CharacterGroup::Player, UnitKind::Hero);
    Unit& archer = kit.Add("archer");
    Unit& knight = kit.Add("knight");
    kit.Perform<AddUnitAbilityService, AddUnitAbilityMachineState>(hero);
    EXPECT_EQ(archer.SpecialAttackStateMachines.Count(), 1);
    // The states are keyed by the ability's info key, "spark_info", not by "spark", the key the
    // granting row names.
    EXPECT_TRUE(archer.SpecialAttackStateMachines.ContainsKey("spark_info"));
    EXPECT_EQ(knight.SpecialAttackStateMachines.Count(), 0);
    kit.Bus->Publish(EventUnitKilled(&hero));
    EXPECT_EQ(archer.SpecialAttackStateMachines.Count(), 0);
    // The ability has to leave the queue along with the state, or the queue would still point to
    // an ability the unit no longer has.
    EXPECT_TRUE(archer.SpecialAttackStateQueue.empty());
}

// 1 - value x count in single precision: the product rounded to float, then the difference.
std::string Scaled(float value, int32_t count) {
    // The volatile variables force a store in single precision after each step, so the compiler
    // can neither keep extra digits nor fuse the two operations. The text depends on it: 0.3 with
    // a count of 2 gives 0.39999998, not 0.4, and 0.15 with a count of 2 gives 0.7.
    volatile float product = value * static_cast<float>(count);
    volatile float difference = 1.0f - product;
    return fmt::format("{}", static_cast<float>(difference));
}

TEST(TalentsTest, StatDrivenTalentScalesByTheCountAndFollowsItsChanges) {
    TalentKit kit;
    kit.GiveTalent("warden", "t_stacks");
    Unit& hero = kit.Add("warden", CharacterGroup::Player, UnitKind::Hero);
    Unit& marked = kit.Add("archer", CharacterGroup::Enemy);
    auto& stats = kit.Service<StatService>();
    // The count is set before the talent is performed, so the first application already has to
    // work with 2.
    stats.AddStat(marked, nullptr, "mark", 2);
    kit.Journal.clear();
    kit.Perform<AddUnitModifierOnStatAbilityService, AddUnitModifierOnStatMachineState>(hero);
    // A marked unit first gets the plain row value and then the scaled one under the same key,
    // with no removal in between: 0.3, then 1 - 0.3 x 2, about 0.4. Both additions reach the
    // Journal, but the unit ends up with one modifier per key.
    const Lines applied{"archer#1 + DamageMultiplier 0.3", "archer#1 + AttackMultiplier 0.15",
                        "archer#1 + DamageMultiplier " + Scaled(0.3f, 2),
                        "archer#1 + AttackMultiplier " + Scaled(0.15f, 2)};
    // The hero itself has no mark: one add and one removal per key, and it is not recorded.
    const Lines heroPass{"warden#0 + DamageMultiplier 0.3", "warden#0 + AttackMultiplier 0.15",
                         "warden#0 - DamageMultiplier 0.3", "warden#0 - AttackMultiplier 0.15"};
    // Units are visited in field order, and the hero was added first, so its lines come before the
    // archer's.
    Lines expected = heroPass;
    expected.insert(expected.end(), applied.begin(), applied.end());
    EXPECT_EQ(kit.Journal, expected);
    EXPECT_EQ(SetupKit::ModifiersOf(marked),
              (Lines{"DamageMultiplier stacks_damage " + Scaled(0.3f, 2), "AttackMultiplier stacks_attack " + Scaled(0.15f, 2)}));
    const auto& state = *kit.Service<AddUnitModifierOnStatAbilityService>().CurrentBattleStates()[0];
    EXPECT_EQ(state.BatchParamsWithUnits->AppliedUnits, (std::vector<Unit*>{&marked}));

    kit.Journal.clear();
    // The mark is now 3, but a unit already in the applied list keeps the value worked out for 2.
    stats.AddStat(marked, nullptr, "mark", 1);
    EXPECT_TRUE(kit.Journal.empty()) << "a rise changes nothing";

    // Removing 3 brings the mark to 0, which ends the effect. The removed values are those for a
    // count of 2, since the rise to 3 was not applied.
    stats.RemoveStat(marked, nullptr, "mark", 3);
    EXPECT_EQ(kit.Journal, (Lines{"archer#1 - DamageMultiplier " + Scaled(0.3f, 2),
                                  "archer#1 - AttackMultiplier " + Scaled(0.15f, 2)}));
    EXPECT_TRUE(state.BatchParamsWithUnits->AppliedUnits.empty());

    kit.Journal.clear();
    // The archer is no longer in the applied list, so this rise from 0 counts as a first
    // application and uses the present count: 1 - 0.3 x 1 = 0.7.
    stats.AddStat(marked, nullptr, "mark", 1);
    EXPECT_EQ(SetupKit::ModifiersOf(marked),
              (Lines{"DamageMultiplier stacks_damage " + Scaled(0.3f, 1), "AttackMultiplier stacks_attack " + Scaled(0.15f, 1)}));
}

TEST(TalentsTest, StatDrivenTalentSkipsRestrictedUnitsAndOtherStats) {
    TalentKit kit;
    kit.GiveTalent("warden", "t_stacks");
    Unit& hero = kit.Add("warden", CharacterGroup::Player, UnitKind::Hero);
    kit.Perform<AddUnitModifierOnStatAbilityService, AddUnitModifierOnStatMachineState>(hero);
    Unit& immune = kit.Add("knight", CharacterGroup::Enemy);
    auto& stats = kit.Service<StatService>();
    // The "immune" stat belongs to the restriction that stacks_info names for its targets. It has
    // to be in place before the mark arrives, because the mark is what would trigger the talent on
    // this knight.
    stats.AddStat(immune, nullptr, "immune", 1);
    kit.Journal.clear();
    stats.AddStat(immune, nullptr, "mark", 1);
    // The talent's row names "mark" as its Stat, so a change of "root" is not one it responds to.
    stats.AddStat(immune, nullptr, "root", 1);
    EXPECT_TRUE(kit.Journal.empty());
}

}  // namespace
}  // namespace Battle
