/*
 * Supplies machine-state types for the special abilities: a run of placeholder-macro lines, each
 * giving a type and its dotted name, and one class written out by hand, AoeDamageMachineState.
 * That class hands its unit, ability row and locator to the AttackMachineState base and adds a
 * record of whether it was built for an area-heal row. Its heal constructor delegates to the plain
 * one and then stores the heal row, so the base is set up the same way in both cases.
 */
#pragma once
// The special abilities' machine states, stand-ins until the abilities are written.

#include "battle/units/AttackMachineState.h"

// The type and its text are separate arguments, so renaming a state means changing both.
// MultiplyDamageState and InitialEffectState have no "Machine" in their names, unlike the rest of
// the list. The macro comes in through the include above, and the lines stand at global scope,
// before namespace Battle is opened.
EMBER_PLACEHOLDER_MACHINE_STATE(AoePullMachineState, "Battle.AoePullMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(ChargeAttackMachineState, "Battle.ChargeAttackMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SummonMachineState, "Battle.SummonMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(WhirlwindAttackMachineState, "Battle.WhirlwindAttackMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(TeleportMachineState, "Battle.TeleportMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AuraDefenceMachineState, "Battle.AuraDefenceMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(ExtraGoldMachineState, "Battle.ExtraGoldMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AuraBlessingMachineState, "Battle.AuraBlessingMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SpiritMachineState, "Battle.SpiritMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(RageMachineState, "Battle.RageMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(ResurrectionMachineState, "Battle.ResurrectionMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(HexMachineState, "Battle.HexMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SummonProjectileMachineState, "Battle.SummonProjectileMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(RootsMachineState, "Battle.RootsMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AoeAttackReductionMachineState, "Battle.AoeAttackReductionMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(MindControlMachineState, "Battle.MindControlMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PiercingMoveMachineState, "Battle.PiercingMoveMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AoeDamageSuicideMachineState, "Battle.AoeDamageSuicideMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(MetamorphMachineState, "Battle.MetamorphMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(MultiAoeDamageMachineState, "Battle.MultiAoeDamageMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(MultiplyDamageState, "Battle.MultiplyDamageState")
EMBER_PLACEHOLDER_MACHINE_STATE(LevelUpMachineState, "Battle.LevelUpMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(FakeAbilityMachineState, "Battle.FakeAbilityMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SnowballMachineState, "Battle.SnowballMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(DarknessSummonMachineState, "Battle.DarknessSummonMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SummonAfterDeathMachineState, "Battle.SummonAfterDeathMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(FearMachineState, "Battle.FearMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PiercingSummonProjectileMachineState, "Battle.PiercingSummonProjectileMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(TeleportProjectileMachineState, "Battle.TeleportProjectileMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SpiritDruidMachineState, "Battle.SpiritDruidMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(TornadoMachineState, "Battle.TornadoMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(FireGolemMachineState, "Battle.FireGolemMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PowerJumpMachineState, "Battle.PowerJumpMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PoisonPuddlesMachineState, "Battle.PoisonPuddlesMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SummonMultipleMachineState, "Battle.SummonMultipleMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SunriseMachineState, "Battle.SunriseMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(RebirthMachineState, "Battle.RebirthMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(InitialEffectState, "Battle.InitialEffectState")
EMBER_PLACEHOLDER_MACHINE_STATE(WaterPuddlesMachineState, "Battle.WaterPuddlesMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(StormCloudMachineState, "Battle.StormCloudMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(MultiShotDebuffMachineState, "Battle.MultiShotDebuffMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(VortexMachineState, "Battle.VortexMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PiercingShipMachineState, "Battle.PiercingShipMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SleepMachineState, "Battle.SleepMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AddUnitModifierMachineState, "Battle.AddUnitModifierMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AddUnitAbilityMachineState, "Battle.AddUnitAbilityMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AddKillerModifierMachineState, "Battle.AddKillerModifierMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AddUnitModifierOnAttackMachineState, "Battle.AddUnitModifierOnAttackMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(HpAddModifierMachineState, "Battle.HpAddModifierMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(ToadJumpMachineState, "Battle.ToadJumpMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(DevourMachineState, "Battle.DevourMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PullClawsMachineState, "Battle.PullClawsMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PoisonDebuffPuddlesMachineState, "Battle.PoisonDebuffPuddlesMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(ShieldDashMachineState, "Battle.ShieldDashMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(RebirthLimitedMachineState, "Battle.RebirthLimitedMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(TentacleMachineState, "Battle.TentacleMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(UndeadAoeAfterDeathMachineState, "Battle.UndeadAoeAfterDeathMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AddUnitModifierOnStatMachineState, "Battle.AddUnitModifierOnStatMachineState")

namespace Model::Configs {
// A forward declaration is enough here, because the class below takes the row by reference and
// keeps just its address. Code that reads the row's fields needs the full definition.
class AbilityAoeHealConfig;
}

namespace Battle {

// Also made for the area-heal row, by its own constructor.
class AoeDamageMachineState : public AttackMachineState {
public:
    // The base takes the locator first, unlike this constructor. The three zeros and the false are
    // the same for every state of this class, whatever the row holds. heal_ keeps its null
    // default, so IsHeal() is false for a state made this way.
    AoeDamageMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero,
                             false) {}
    // With just the forward declaration above, the compiler could not turn the heal row into an
    // IAbility, so the caller passes both. The base sees only row, while IsHeal() depends only on
    // ability.
    AoeDamageMachineState(Unit& unit, const ::Model::Configs::AbilityAoeHealConfig& ability,
                          const ::Model::Configs::IAbility& row, IServiceLocator& locator)
        : AoeDamageMachineState(unit, row, locator) {
        // Set in the body because a delegating constructor cannot also initialise members in its
        // list. The base is therefore fully constructed while heal_ is still null.
        heal_ = &ability;
    }

    // Must stay the same text as the type-name declaration at the end. The view is of a literal,
    // so it never dangles.
    std::string_view MachineStateTypeName() const override { return "Battle.AoeDamageMachineState"; }
    bool IsHeal() const { return heal_ != nullptr; }

private:
    // Not owned: the row has to outlive any use of this pointer.
    const ::Model::Configs::AbilityAoeHealConfig* heal_ = nullptr;
};

}  // namespace Battle

// Stands after the namespace closes because it specialises a template of namespace Ember.
// ShortTypeName cuts this text after its last dot, giving "AoeDamageMachineState".
EMBER_TYPE_NAME(Battle::AoeDamageMachineState, "Battle.AoeDamageMachineState")
