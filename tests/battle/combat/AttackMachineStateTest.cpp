// Attack machine states: targets and their timestamps, switching attacks on and off for troops
// and heroes, attackers letting go of a unit, and the attack-speed folding of the durations.

#include <gtest/gtest.h>

#include <memory>

#include "../kit/CombatKit.h"
#include "../kit/UnitsKit.h"
#include "battle/combat/AttackStateService.h"
#include "battle/setup/PlayerAbilitiesSystem.h"
#include "battle/world/Modifiers.h"

namespace Battle::UnitsTest {
namespace {

// Puts attack machine states on units made by a shared kit, sets their targets and phases by hand,
// and reads back what the state or the attack service did to them. A bare special state can be
// placed in a unit's map of specials beside the default attack, so both kinds go through the same
// calls. No state machine runs here, so the tests move the battle clock and the phases themselves.
class SpecialState final : public AttackMachineState {
public:
    SpecialState(Unit& unit, const Model::Configs::IAbility& ability, IServiceLocator& locator,
                 F64 attackDuration = F64::Zero)
        : AttackMachineState(locator, unit, ability, attackDuration, F64::Zero, F64::Zero, false) {}
    std::string_view MachineStateTypeName() const override { return "Test.SpecialState"; }
};

struct AttackMachineStateTest : ::testing::Test {
    AttackMachineStateTest() { Abilities = Kit.Locator.GetInstance<PlayerAbilitiesSystem>(); }

    // The unit's map shares ownership of the state, so the returned reference stays valid after
    // the local pointer is gone. The default key is enough while a unit gets one special.
    AttackMachineState& AddSpecial(Unit& unit, const std::string& key = "special") {
        auto state = std::make_shared<SpecialState>(unit, Kit.Ability, Kit.Locator);
        unit.SpecialAttackStateMachines.Add(key, state);
        return *state;
    }

    UnitsKit Kit;
    std::shared_ptr<PlayerAbilitiesSystem> Abilities;
};

TEST_F(AttackMachineStateTest, TargetStampsTheBattleTimeOnlyWhenTheUnitChanges) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    Unit& enemy = Kit.Make(UnitsKit::Troop("other"), CharacterGroup::Enemy);
    AttackMachineState& state = *unit.DefaultAttackState;

    Kit.Time->time = F64(3);
    state.SetTarget(&enemy);
    EXPECT_EQ(state.TargetSetTimestamp, F64(3));
    Kit.Time->time = F64(5);
    state.SetTarget(&enemy);
    EXPECT_EQ(state.TargetSetTimestamp, F64(3));
    // Clearing the target counts as a change too: the stamp moves from 3 to 5.
    state.SetTarget(nullptr);
    EXPECT_EQ(state.TargetSetTimestamp, F64(5));

    state.SetNextTarget(&enemy);
    // Picking moves the queued unit into the target slot and empties the queue, so it is taken
    // once.
    state.PickNextTarget();
    EXPECT_EQ(state.Target(), &enemy);
    EXPECT_EQ(state.NextTarget(), nullptr);
    EXPECT_EQ(state.TargetPosition(), enemy.Position);
}

// HasTarget already counts as attacking, before the swing itself begins. The phases are set in
// turn on one state, so the answer has to follow the current phase alone.
TEST_F(AttackMachineStateTest, IsAttackingExactlyWhileASwingIsUnderWay) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    AttackMachineState& state = *unit.DefaultAttackState;
    const std::pair<AttackState, bool> cases[] = {{AttackState::HasTarget, true},  {AttackState::PreAttack, true},
                                                  {AttackState::PostAttack, true}, {AttackState::CoolDown, false},
                                                  {AttackState::Hold, false},      {AttackState::None, false}};
    for (const auto& [phase, attacking] : cases) {
        state.SetState(phase);
        EXPECT_EQ(state.IsAttacking(), attacking) << EnumName(phase);
    }
}

TEST_F(AttackMachineStateTest, ResetReturnsToNoneWithoutTargetsAndKeepsCountersAndCooldownId) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    Unit& enemy = Kit.Make(UnitsKit::Troop("other"), CharacterGroup::Enemy);
    AttackMachineState& state = *unit.DefaultAttackState;
    state.SetState(AttackState::CoolDown);
    state.SetTarget(&enemy);
    state.SetNextTarget(&enemy);
    state.AttackCount = 3;
    state.CurrentTriggerCount = 2;
    state.CooldownTimerId = "cooldown";

    state.Reset();
    EXPECT_EQ(state.State(), AttackState::None);
    EXPECT_EQ(state.Target(), nullptr);
    EXPECT_EQ(state.NextTarget(), nullptr);
    // The count has to survive because the state machine picks the random first-hit cooldown by
    // it: a reset unit that has already landed 3 hits must not draw again.
    EXPECT_EQ(state.AttackCount, 3);
    EXPECT_EQ(state.CurrentTriggerCount, 2);
    EXPECT_EQ(state.CooldownTimerId, "cooldown");
}

TEST_F(AttackMachineStateTest, ResetTakesOffTheImmortalityOfAnAbilityImmortalWhileActive) {
    auto configs = TestKit::CombatConfigManager();
    Model::Configs::AbilityMeleeConfig stoneSkin;
    // Whether an ability is immortal comes from its info row, found by id through the config
    // manager, so both must be set. The manager is passed as a raw pointer and has to outlive the
    // row.
    stoneSkin.SetConfigManager(configs.get());
    stoneSkin.SetAbilityInfoId("stoneSkin");
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    SpecialState immortal(unit, stoneSkin, Kit.Locator);
    SpecialState mortal(unit, Kit.Ability, Kit.Locator);
    const std::string key(AttackMachineState::ImmortalDamageModifierId);

    // Added by hand, as no swing runs here. Both states share this unit, so only the ability
    // decides whether a reset takes the modifier off.
    unit.DamageModifiers.Add(key, std::make_shared<DamageResistModifier>(F64::One));
    mortal.Reset();
    EXPECT_TRUE(unit.DamageModifiers.ContainsKey(key));
    immortal.Reset();
    EXPECT_FALSE(unit.DamageModifiers.ContainsKey(key));
}

TEST_F(AttackMachineStateTest, DisableResetsATroopButOnlyStopsAHeroAndEnableHonoursAutoUseForHeroSpecials) {
    Unit& troop = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    Unit& hero = Kit.Make(UnitsKit::Hero(), CharacterGroup::Player);
    Unit& enemy = Kit.Make(UnitsKit::Troop("other"), CharacterGroup::Enemy);
    AttackMachineState& troopSpecial = AddSpecial(troop);
    AttackMachineState& heroSpecial = AddSpecial(hero);
    for (AttackMachineState* state : {static_cast<AttackMachineState*>(troop.DefaultAttackState.get()), &troopSpecial,
                                      static_cast<AttackMachineState*>(hero.DefaultAttackState.get()), &heroSpecial}) {
        state->SetState(AttackState::PreAttack);
        state->SetTarget(&enemy);
    }

    // For a troop, disabling clears the phase and the target. For a hero it only lowers
    // ShouldAttack, so PreAttack and the enemy are still there afterwards.
    AttackStateService::DisableAttack(troop);
    AttackStateService::DisableAttack(hero);
    for (AttackMachineState* state : {static_cast<AttackMachineState*>(troop.DefaultAttackState.get()), &troopSpecial}) {
        EXPECT_FALSE(state->ShouldAttack);
        EXPECT_EQ(state->State(), AttackState::None);
        EXPECT_EQ(state->Target(), nullptr);
    }
    for (AttackMachineState* state : {static_cast<AttackMachineState*>(hero.DefaultAttackState.get()), &heroSpecial}) {
        EXPECT_FALSE(state->ShouldAttack);
        EXPECT_EQ(state->State(), AttackState::PreAttack);
        EXPECT_EQ(state->Target(), &enemy);
    }

    AttackStateService::EnableAttack(troop);
    AttackStateService::EnableAttack(hero);
    EXPECT_TRUE(troop.DefaultAttackState->ShouldAttack);
    EXPECT_TRUE(troopSpecial.ShouldAttack);
    EXPECT_TRUE(hero.DefaultAttackState->ShouldAttack);
    // Auto-use is still off, so the hero's special stays switched off, while the troop's special
    // does not depend on that setting and is on again.
    EXPECT_FALSE(heroSpecial.ShouldAttack);

    Abilities->SetAutoUseAbilities(true);
    AttackStateService::EnableAttack(hero);
    EXPECT_TRUE(heroSpecial.ShouldAttack);
}

TEST_F(AttackMachineStateTest, ResetAttackerStatesSparesBossesAndAStateWhoseOwnUnitIsTheTarget) {
    Unit& troop = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    Unit& boss = Kit.Make(UnitsKit::Boss(), CharacterGroup::Enemy);
    Unit& grabbed = Kit.Make(UnitsKit::Troop("other"), CharacterGroup::Enemy);
    AttackMachineState& special = AddSpecial(troop);
    // This special belongs to the grabbed unit and targets that same unit, so it must keep its
    // target.
    AttackMachineState& selfTargeted = AddSpecial(grabbed);
    troop.DefaultAttackState->SetTarget(&grabbed);
    // The same unit is queued as well, to show that letting go clears the current target and
    // leaves the next one.
    troop.DefaultAttackState->SetNextTarget(&grabbed);
    special.SetTarget(&grabbed);
    boss.DefaultAttackState->SetTarget(&grabbed);
    selfTargeted.SetTarget(&grabbed);

    Battlefield& field = Kit.CreateField();
    ASSERT_EQ(Kit.Owner->CurrentBattlefield(), &field);
    field.Units = {&troop, &boss, &grabbed};
    AttackStateService service;
    service.Initialize(Kit.Locator);
    service.ResetAttackerStates(grabbed);
    EXPECT_EQ(troop.DefaultAttackState->Target(), nullptr);
    EXPECT_EQ(troop.DefaultAttackState->NextTarget(), &grabbed);
    EXPECT_EQ(special.Target(), nullptr);
    EXPECT_EQ(boss.DefaultAttackState->Target(), &grabbed);
    EXPECT_EQ(selfTargeted.Target(), &grabbed);
}

TEST_F(AttackMachineStateTest, DurationsFoldAttackSpeedModifiersOnlyDefaultOnesForTheDefaultState) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    AttackMachineState& special = AddSpecial(unit);
    unit.DefaultAttackState->SetCooldownDuration(F64(2));
    special.SetCooldownDuration(F64(2));
    // The flag, when true, limits a modifier to the default attack. Haste reaches both cooldowns
    // and frenzy just the default one: 2 times 0.5 times 0.5 is 0.5, and 2 times 0.5 is 1 for the
    // special.
    unit.AspdModifiers.Add("haste", std::make_shared<MultiplyAspdModifier>(false, F64::Half));
    unit.AspdModifiers.Add("frenzy", std::make_shared<MultiplyAspdModifier>(true, F64::Half));

    EXPECT_EQ(AttackMachineStateExtensions::GetCooldownDuration(*unit.DefaultAttackState), F64::Half);
    EXPECT_EQ(AttackMachineStateExtensions::GetCooldownDuration(special), F64::One);
    // Given an explicit duration, this helper folds in the default-only modifier for a special
    // too: 4 times 0.5 times 0.5 is 1.
    EXPECT_EQ(AttackMachineStateExtensions::GetAttackDuration(special, F64(4)), F64::One);

    SpecialState timed(unit, Kit.Ability, Kit.Locator, F64(4));
    // The state's own method leaves the default-only modifier out for a special, so just haste
    // applies and 4 becomes 2.
    EXPECT_EQ(timed.GetAttackDuration(), F64(2));
}

TEST_F(AttackMachineStateTest, DisposeRunsTheHookThenRaisesDisposed) {
    Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player);
    AttackMachineState& state = *unit.DefaultAttackState;
    AttackMachineState* disposed = nullptr;
    // The handler keeps the address it is given, so the check shows that the event carries this
    // very state and not a copy.
    auto subscription = state.Disposed.Subscribe([&](AttackMachineState& s) { disposed = &s; });
    state.Dispose();
    EXPECT_EQ(disposed, &state);
    EXPECT_TRUE(state.IsDefaultAttackState());
    EXPECT_NE(state.ToString().find("State: None, "), std::string::npos);
}

}  // namespace
}  // namespace Battle::UnitsTest
