/*
 * Fills the table that turns a unit's ability config into the attack state object that runs it.
 * Each row pairs a key, made from a config type and its full name, with a small factory lambda.
 * When a lambda is invoked with a unit and an ability, it downcasts the ability to the row's
 * config type and builds the matching state on the heap, handing it back as a base pointer. The
 * rows share nothing but the locator, which every created state receives, so their order carries
 * no dependency between them. Registration itself builds no state.
 */
#include "battle/wiring/AbilityWiringRows.h"

#include <memory>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/FearMachineState.h"
#include "battle/combat/FireGolemMachineState.h"
#include "battle/combat/MultiShotDebuffMachineState.h"
#include "battle/combat/PassiveModifierMachineStates.h"
#include "battle/combat/PiercingShipMachineState.h"
#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/combat/PoisonPuddlesMachineState.h"
#include "battle/combat/PowerJumpMachineState.h"
#include "battle/combat/PullClawsMachineState.h"
#include "battle/combat/RebirthMachineStates.h"
#include "battle/combat/ShieldDashMachineState.h"
#include "battle/combat/SleepMachineState.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/combat/StormCloudMachineState.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/SunriseMachineState.h"
#include "battle/combat/TeleportProjectileMachineState.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/combat/TornadoMachineState.h"
#include "battle/combat/UndeadMachineStates.h"
#include "battle/combat/VortexMachineState.h"
#include "battle/combat/WaterPuddlesMachineState.h"
#include "battle/setup/TalentAbilityMachineStates.h"
#include "battle/systems/DevourMachineState.h"
#include "battle/systems/ToadJumpMachineState.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityAddKillerModifierConfig.h"
#include "config/battle/AbilityAddUnitAbilityConfig.h"
#include "config/battle/AbilityAddUnitModifierConfig.h"
#include "config/battle/AbilityAddUnitModifierOnAttackConfig.h"
#include "config/battle/AbilityAddUnitModifierOnStatConfig.h"
#include "config/battle/AbilityAoeAggressionConfig.h"
#include "config/battle/AbilityBleedConfig.h"
#include "config/battle/AbilityDarknessSummonConfig.h"
#include "config/battle/AbilityDevourConfig.h"
#include "config/battle/AbilityFearConfig.h"
#include "config/battle/AbilityFireGolemConfig.h"
#include "config/battle/AbilityHpAddModifierConfig.h"
#include "config/battle/AbilityInitialEffectConfig.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"
#include "config/battle/AbilityPiercingShipConfig.h"
#include "config/battle/AbilityPiercingSummonProjectileConfig.h"
#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"
#include "config/battle/AbilityPowerJumpConfig.h"
#include "config/battle/AbilityPullClawsConfig.h"
#include "config/battle/AbilityRangeFlameConfig.h"
#include "config/battle/AbilityRebirthConfig.h"
#include "config/battle/AbilityRebirthLimitedConfig.h"
#include "config/battle/AbilityShieldDashConfig.h"
#include "config/battle/AbilitySleepConfig.h"
#include "config/battle/AbilitySpiritDruidConfig.h"
#include "config/battle/AbilityStormCloudConfig.h"
#include "config/battle/AbilitySummonAfterDeathConfig.h"
#include "config/battle/AbilitySummonMultipleConfig.h"
#include "config/battle/AbilitySunriseConfig.h"
#include "config/battle/AbilityTeleportProjectileConfig.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "config/battle/AbilityToadJumpConfig.h"
#include "config/battle/AbilityTornadoConfig.h"
#include "config/battle/AbilityUndeadAoeAfterDeathConfig.h"
#include "config/battle/AbilityUndeadAoeAttackConfig.h"
#include "config/battle/AbilityVortexConfig.h"
#include "config/battle/AbilityWaterPuddlesConfig.h"
#include "config/battle/IAbility.h"

namespace Battle {

using namespace ::Model::Configs;
using AbilityWiringRows::Key;

// Must run before the table is asked for any of these configs. It only adds rows and reads nothing
// back, so it relies on no earlier content of the table. The locator is kept by address inside
// every lambda, so it has to outlive the table and any copies of the factories, not merely this
// call. To support another config here, add a row whose key, cast and state class all belong
// together; the config and state headers must both be included, since the cast and the
// construction need complete types.
void AbilityWiringRows::AddLaterMachineStates(AttackMachineStateFactory::Table& table, IServiceLocator& locator) {
    // Lambdas capture this pointer by value, so each holds its own copy and none refers to the
    // local variable, which is gone once the method returns. Capturing l by reference instead
    // would leave every stored factory with a dangling reference. The pointer comes from a
    // reference, so the lambdas dereference it without a null check.
    IServiceLocator* l = &locator;
    // Key receives the config both as a type and as a spelled-out name, and nothing in the row
    // derives one from the other, so renaming or moving a config class means editing both. The
    // explicit return type matters too: make_unique yields a pointer to the concrete state, and
    // without it each lambda would have its own result type instead of the common
    // AttackMachineState pointer.
    table.Add(Key<AbilityDarknessSummonConfig>("Model.Configs.AbilityDarknessSummonConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        // The static_cast has no runtime check. It is valid only because the key is expected to
        // select this row for abilities that really are AbilityDarknessSummonConfig; with any
        // other dynamic type the state would read foreign memory as its config, which is undefined
        // behaviour. The cast yields a reference, so the config is not copied here. Ownership of
        // the new state passes to the caller through the unique_ptr.
        return std::make_unique<DarknessSummonMachineState>(unit, static_cast<const AbilityDarknessSummonConfig&>(ability), *l);
    });
    // This config, like the darkness summon one above, gets a state here but no row in
    // AddLaterSpecialAbilityServices. The two tables therefore don't hold the same set of configs,
    // and one can't be generated from the other.
    table.Add(Key<AbilityAoeAggressionConfig>("Model.Configs.AbilityAoeAggressionConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AoeAggressionMachineState>(unit, static_cast<const AbilityAoeAggressionConfig&>(ability), *l);
    });
    // The same config is also a key in AddLaterSpecialAbilityServices, where it leads to
    // SummonAfterDeathService. Changing the key in one place means changing it in the other, or
    // the state and the service would be registered under different configs.
    table.Add(Key<AbilitySummonAfterDeathConfig>("Model.Configs.AbilitySummonAfterDeathConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SummonAfterDeathMachineState>(unit, static_cast<const AbilitySummonAfterDeathConfig&>(ability), *l);
    });
    table.Add(Key<AbilityFearConfig>("Model.Configs.AbilityFearConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<FearMachineState>(unit, static_cast<const AbilityFearConfig&>(ability), *l);
    });
    // Three things must agree in each row: the key, the cast and the state class. For example,
    // this key selects the lambda, the lambda views the ability as
    // AbilityPiercingSummonProjectileConfig, and PiercingSummonProjectileMachineState is built
    // from that view. The compiler can't tell that a key copied from a neighbouring row is wrong,
    // because a downcast from IAbility to any of its config classes is accepted.
    table.Add(Key<AbilityPiercingSummonProjectileConfig>("Model.Configs.AbilityPiercingSummonProjectileConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingSummonProjectileMachineState>(unit, static_cast<const AbilityPiercingSummonProjectileConfig&>(ability), *l);
    });
    table.Add(Key<AbilityTeleportProjectileConfig>("Model.Configs.AbilityTeleportProjectileConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<TeleportProjectileMachineState>(unit, static_cast<const AbilityTeleportProjectileConfig&>(ability), *l);
    });
    table.Add(Key<AbilityBleedConfig>("Model.Configs.AbilityBleedConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<BleedMachineState>(unit, static_cast<const AbilityBleedConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySpiritDruidConfig>("Model.Configs.AbilitySpiritDruidConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SpiritDruidMachineState>(unit, static_cast<const AbilitySpiritDruidConfig&>(ability), *l);
    });
    // Each invocation creates a fresh state, so two units with the same tornado config get two
    // separate objects. Nothing is cached in the lambda, whose only captured data is the locator
    // pointer.
    table.Add(Key<AbilityTornadoConfig>("Model.Configs.AbilityTornadoConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<TornadoMachineState>(unit, static_cast<const AbilityTornadoConfig&>(ability), *l);
    });
    table.Add(Key<AbilityFireGolemConfig>("Model.Configs.AbilityFireGolemConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<FireGolemMachineState>(unit, static_cast<const AbilityFireGolemConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPowerJumpConfig>("Model.Configs.AbilityPowerJumpConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PowerJumpMachineState>(unit, static_cast<const AbilityPowerJumpConfig&>(ability), *l);
    });
    // Distinct from AbilityPoisonDebuffPuddlesConfig further down, which has its own key and its
    // own state class. Only this one lacks a row in the service table.
    table.Add(Key<AbilityPoisonPuddlesConfig>("Model.Configs.AbilityPoisonPuddlesConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PoisonPuddlesMachineState>(unit, static_cast<const AbilityPoisonPuddlesConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySummonMultipleConfig>("Model.Configs.AbilitySummonMultipleConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SummonMultipleMachineState>(unit, static_cast<const AbilitySummonMultipleConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRangeFlameConfig>("Model.Configs.AbilityRangeFlameConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RangeFlameMachineState>(unit, static_cast<const AbilityRangeFlameConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySunriseConfig>("Model.Configs.AbilitySunriseConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SunriseMachineState>(unit, static_cast<const AbilitySunriseConfig&>(ability), *l);
    });
    // The plain and the limited rebirth are separate config types with separate states; the
    // limited one is registered near the end. The choice between them is made purely by the key,
    // with no branch on the config's contents here.
    table.Add(Key<AbilityRebirthConfig>("Model.Configs.AbilityRebirthConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RebirthMachineState>(unit, static_cast<const AbilityRebirthConfig&>(ability), *l);
    });
    // The state class breaks the naming pattern of the other rows: it is InitialEffectState,
    // without Machine in the name. A search or script that relies on the usual suffix will miss
    // it.
    table.Add(Key<AbilityInitialEffectConfig>("Model.Configs.AbilityInitialEffectConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<InitialEffectState>(unit, static_cast<const AbilityInitialEffectConfig&>(ability), *l);
    });
    table.Add(Key<AbilityWaterPuddlesConfig>("Model.Configs.AbilityWaterPuddlesConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<WaterPuddlesMachineState>(unit, static_cast<const AbilityWaterPuddlesConfig&>(ability), *l);
    });
    table.Add(Key<AbilityStormCloudConfig>("Model.Configs.AbilityStormCloudConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<StormCloudMachineState>(unit, static_cast<const AbilityStormCloudConfig&>(ability), *l);
    });
    table.Add(Key<AbilityMultiShotDebuffConfig>("Model.Configs.AbilityMultiShotDebuffConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<MultiShotDebuffMachineState>(unit, static_cast<const AbilityMultiShotDebuffConfig&>(ability), *l);
    });
    table.Add(Key<AbilityVortexConfig>("Model.Configs.AbilityVortexConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<VortexMachineState>(unit, static_cast<const AbilityVortexConfig&>(ability), *l);
    });
    // The state type built here is also a template argument of the service registered for this
    // config in AddLaterSpecialAbilityServices, so replacing the class in this row calls for the
    // same replacement there. The sleep and pull claws rows are tied to their services in the same
    // way.
    table.Add(Key<AbilityPiercingShipConfig>("Model.Configs.AbilityPiercingShipConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PiercingShipMachineState>(unit, static_cast<const AbilityPiercingShipConfig&>(ability), *l);
    });
    table.Add(Key<AbilitySleepConfig>("Model.Configs.AbilitySleepConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<SleepMachineState>(unit, static_cast<const AbilitySleepConfig&>(ability), *l);
    });
    // Several configs from here on have nearly the same name: the modifier may be added plainly,
    // on attack or on stat, and there are also killer and hp variants. Each has its own key and
    // state, so check the full name in the key, the cast and the constructed class when editing
    // one of them.
    table.Add(Key<AbilityAddUnitModifierConfig>("Model.Configs.AbilityAddUnitModifierConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AddUnitModifierMachineState>(unit, static_cast<const AbilityAddUnitModifierConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAddUnitAbilityConfig>("Model.Configs.AbilityAddUnitAbilityConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AddUnitAbilityMachineState>(unit, static_cast<const AbilityAddUnitAbilityConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAddKillerModifierConfig>("Model.Configs.AbilityAddKillerModifierConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AddKillerModifierMachineState>(unit, static_cast<const AbilityAddKillerModifierConfig&>(ability), *l);
    });
    table.Add(Key<AbilityAddUnitModifierOnAttackConfig>("Model.Configs.AbilityAddUnitModifierOnAttackConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AddUnitModifierOnAttackMachineState>(unit, static_cast<const AbilityAddUnitModifierOnAttackConfig&>(ability), *l);
    });
    table.Add(Key<AbilityHpAddModifierConfig>("Model.Configs.AbilityHpAddModifierConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<HpAddModifierMachineState>(unit, static_cast<const AbilityHpAddModifierConfig&>(ability), *l);
    });
    // The state headers for this row and the devour row come from battle/systems rather than
    // battle/combat, which has no effect on registration: both are still returned as
    // AttackMachineState.
    table.Add(Key<AbilityToadJumpConfig>("Model.Configs.AbilityToadJumpConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<ToadJumpMachineState>(unit, static_cast<const AbilityToadJumpConfig&>(ability), *l);
    });
    table.Add(Key<AbilityDevourConfig>("Model.Configs.AbilityDevourConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<DevourMachineState>(unit, static_cast<const AbilityDevourConfig&>(ability), *l);
    });
    table.Add(Key<AbilityPullClawsConfig>("Model.Configs.AbilityPullClawsConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PullClawsMachineState>(unit, static_cast<const AbilityPullClawsConfig&>(ability), *l);
    });
    // Counterpart of the poison puddles row above, but this config also has a service,
    // PoisonDebuffPuddlesService, registered under the same key in the other table.
    table.Add(Key<AbilityPoisonDebuffPuddlesConfig>("Model.Configs.AbilityPoisonDebuffPuddlesConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<PoisonDebuffPuddlesMachineState>(unit, static_cast<const AbilityPoisonDebuffPuddlesConfig&>(ability), *l);
    });
    table.Add(Key<AbilityShieldDashConfig>("Model.Configs.AbilityShieldDashConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<ShieldDashMachineState>(unit, static_cast<const AbilityShieldDashConfig&>(ability), *l);
    });
    table.Add(Key<AbilityRebirthLimitedConfig>("Model.Configs.AbilityRebirthLimitedConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<RebirthLimitedMachineState>(unit, static_cast<const AbilityRebirthLimitedConfig&>(ability), *l);
    });
    table.Add(Key<AbilityTentacleConfig>("Model.Configs.AbilityTentacleConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<TentacleMachineState>(unit, static_cast<const AbilityTentacleConfig&>(ability), *l);
    });
    // The two undead configs differ in more than their state: the after-death one also has a
    // service row, while this attack one is registered only here.
    table.Add(Key<AbilityUndeadAoeAttackConfig>("Model.Configs.AbilityUndeadAoeAttackConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<UndeadAoeAttackMachineState>(unit, static_cast<const AbilityUndeadAoeAttackConfig&>(ability), *l);
    });
    table.Add(Key<AbilityUndeadAoeAfterDeathConfig>("Model.Configs.AbilityUndeadAoeAfterDeathConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<UndeadAoeAfterDeathMachineState>(unit, static_cast<const AbilityUndeadAoeAfterDeathConfig&>(ability), *l);
    });
    // Last of the rows, though position has no meaning to the lambdas: a new row may go anywhere
    // in the method, provided its key isn't already used above.
    table.Add(Key<AbilityAddUnitModifierOnStatConfig>("Model.Configs.AbilityAddUnitModifierOnStatConfig"), [l](Unit& unit, const IAbility& ability) -> std::unique_ptr<AttackMachineState> {
        return std::make_unique<AddUnitModifierOnStatMachineState>(unit, static_cast<const AbilityAddUnitModifierOnStatConfig&>(ability), *l);
    });
}

}  // namespace Battle
