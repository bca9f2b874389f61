/*
 * Fills the table that leads from an ability config to the service handling that special ability.
 * Each row pairs a config key with a lambda that asks the service locator for one concrete service
 * and returns it as a shared ISpecialAbilityService pointer. Nothing is resolved while the table
 * is being filled; the lookup happens when a lambda is invoked. Many of the same keys appear in
 * AddLaterMachineStates, which supplies the per-unit state objects, whereas these rows take
 * neither a unit nor an ability.
 */
#include "battle/wiring/AbilityWiringRows.h"

#include <memory>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/PassiveModifierAbilityServices.h"
#include "battle/combat/PiercingShipMachineState.h"
#include "battle/combat/PullClawsMachineState.h"
#include "battle/combat/SleepMachineState.h"
#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/SummonProjectileService.h"
#include "battle/combat/SummonStateMachines.h"
#include "battle/combat/TentacleStateMachine.h"
#include "battle/setup/RebirthServices.h"
#include "battle/setup/TalentAbilityServices.h"
#include "battle/systems/AoeDamageSuicideStateMachine.h"
#include "battle/systems/DevourService.h"
#include "battle/systems/FireGolemService.h"
#include "battle/systems/MetamorphStateMachines.h"
#include "battle/systems/MultiShotDebuffStateMachine.h"
#include "battle/systems/PiercingStateMachines.h"
#include "battle/systems/PoisonDebuffPuddlesService.h"
#include "battle/systems/PowerJumpService.h"
#include "battle/systems/PullClawsStateMachine.h"
#include "battle/systems/ShieldDashService.h"
#include "battle/systems/SleepSystem.h"
#include "battle/systems/SpiritDruidStateMachine.h"
#include "battle/systems/SunriseStateMachine.h"
#include "battle/systems/ToadJumpService.h"
#include "battle/systems/UndeadAoeAfterDeathService.h"
#include "battle/systems/VortexStateMachine.h"
#include "config/battle/AbilityAddKillerModifierConfig.h"
#include "config/battle/AbilityAddUnitAbilityConfig.h"
#include "config/battle/AbilityAddUnitModifierConfig.h"
#include "config/battle/AbilityAddUnitModifierOnAttackConfig.h"
#include "config/battle/AbilityAddUnitModifierOnStatConfig.h"
#include "config/battle/AbilityAoeDamageSuicideConfig.h"
#include "config/battle/AbilityDevourConfig.h"
#include "config/battle/AbilityFireGolemConfig.h"
#include "config/battle/AbilityHpAddModifierConfig.h"
#include "config/battle/AbilityMetamorphConfig.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"
#include "config/battle/AbilityPiercingShipConfig.h"
#include "config/battle/AbilityPiercingSummonProjectileConfig.h"
#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"
#include "config/battle/AbilityPowerJumpConfig.h"
#include "config/battle/AbilityPullClawsConfig.h"
#include "config/battle/AbilityRebirthConfig.h"
#include "config/battle/AbilityRebirthLimitedConfig.h"
#include "config/battle/AbilityResurrectionConfig.h"
#include "config/battle/AbilityShieldDashConfig.h"
#include "config/battle/AbilitySleepConfig.h"
#include "config/battle/AbilitySpiritDruidConfig.h"
#include "config/battle/AbilitySummonAfterDeathConfig.h"
#include "config/battle/AbilitySummonConfig.h"
#include "config/battle/AbilitySummonMultipleConfig.h"
#include "config/battle/AbilitySummonProjectileConfig.h"
#include "config/battle/AbilitySunriseConfig.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "config/battle/AbilityToadJumpConfig.h"
#include "config/battle/AbilityUndeadAoeAfterDeathConfig.h"
#include "config/battle/AbilityVortexConfig.h"

namespace Battle {

using namespace ::Model::Configs;
using AbilityWiringRows::Key;

// Adds rows without invoking any of them, so the services need not be available from the locator
// yet at this point; they must be by the time a row is used. The locator must stay alive as long
// as the table can be invoked, because the lambdas keep only its address. Each key is used once
// within this method.
void AbilityWiringRows::AddLaterSpecialAbilityServices(SpecialAttackStateUpdater::Table& table, IServiceLocator& locator) {
    // Copied into every lambda by value, so the stored callbacks don't depend on this local after
    // the method returns.
    IServiceLocator* l = &locator;
    // The lambda keeps no service of its own: every invocation goes back to the locator, which
    // therefore decides the instance and its lifetime. The declared return type converts the
    // concrete shared_ptr to the interface pointer, which compiles only while
    // MultiShotDebuffService derives accessibly from ISpecialAbilityService. That conversion
    // shares ownership and makes no copy of the service.
    table.Add(Key<AbilityMultiShotDebuffConfig>("Model.Configs.AbilityMultiShotDebuffConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<MultiShotDebuffService>(); });
    table.Add(Key<AbilityVortexConfig>("Model.Configs.AbilityVortexConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<VortexService>(); });
    // Here the service is a StateMachineService instantiation rather than a class of its own. Both
    // template arguments form the type requested from the locator, so whatever is registered there
    // must use exactly this pair. PiercingShipMachineState is the same class AddLaterMachineStates
    // builds for this config.
    table.Add(Key<AbilityPiercingShipConfig>("Model.Configs.AbilityPiercingShipConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<PiercingShipMachineState, PiercingShipStateMachine>>(); });
    // Sleep uses the same template with its own pair, and that makes it a type unrelated to the
    // piercing ship instantiation: each needs its own answer from the locator.
    table.Add(Key<AbilitySleepConfig>("Model.Configs.AbilitySleepConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<SleepMachineState, SleepStateMachine>>(); });
    // Service names are less regular than config names. This one and the on-stat variant end in
    // AbilityService, while the on-attack, killer and hp ones end in plain Service, so don't
    // derive the class from the config name.
    table.Add(Key<AbilityAddUnitModifierConfig>("Model.Configs.AbilityAddUnitModifierConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AddUnitModifierAbilityService>(); });
    table.Add(Key<AbilityAddUnitAbilityConfig>("Model.Configs.AbilityAddUnitAbilityConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AddUnitAbilityService>(); });
    table.Add(Key<AbilityAddKillerModifierConfig>("Model.Configs.AbilityAddKillerModifierConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AddKillerModifierService>(); });
    table.Add(Key<AbilityAddUnitModifierOnAttackConfig>("Model.Configs.AbilityAddUnitModifierOnAttackConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AddUnitModifierOnAttackService>(); });
    table.Add(Key<AbilityHpAddModifierConfig>("Model.Configs.AbilityHpAddModifierConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<HpAddModifierService>(); });
    // The summon, summon projectile, suicide and metamorph configs in these four rows have no
    // counterpart in AddLaterMachineStates; only their services are registered here. The same
    // holds for resurrection below.
    table.Add(Key<AbilitySummonConfig>("Model.Configs.AbilitySummonConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SummonService>(); });
    table.Add(Key<AbilitySummonProjectileConfig>("Model.Configs.AbilitySummonProjectileConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SummonProjectileService>(); });
    table.Add(Key<AbilityAoeDamageSuicideConfig>("Model.Configs.AbilityAoeDamageSuicideConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AoeDamageSuicideService>(); });
    table.Add(Key<AbilityMetamorphConfig>("Model.Configs.AbilityMetamorphConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<MetamorphService>(); });
    table.Add(Key<AbilitySummonAfterDeathConfig>("Model.Configs.AbilitySummonAfterDeathConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SummonAfterDeathService>(); });
    // Not the same as the summon projectile row a few lines up: the piercing variant has its own
    // config key and its own service type.
    table.Add(Key<AbilityPiercingSummonProjectileConfig>("Model.Configs.AbilityPiercingSummonProjectileConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PiercingSummonProjectileService>(); });
    table.Add(Key<AbilitySpiritDruidConfig>("Model.Configs.AbilitySpiritDruidConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SpiritDruidService>(); });
    table.Add(Key<AbilitySummonMultipleConfig>("Model.Configs.AbilitySummonMultipleConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SummonMultipleService>(); });
    table.Add(Key<AbilitySunriseConfig>("Model.Configs.AbilitySunriseConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<SunriseService>(); });
    // Plain rebirth, limited rebirth and resurrection are three configs with three services. For
    // example, AbilityRebirthLimitedConfig leads to RebirthLimitedService and never falls back to
    // this row by anything written here.
    table.Add(Key<AbilityRebirthConfig>("Model.Configs.AbilityRebirthConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<RebirthService>(); });
    table.Add(Key<AbilityFireGolemConfig>("Model.Configs.AbilityFireGolemConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<FireGolemService>(); });
    table.Add(Key<AbilityPowerJumpConfig>("Model.Configs.AbilityPowerJumpConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PowerJumpService>(); });
    table.Add(Key<AbilityToadJumpConfig>("Model.Configs.AbilityToadJumpConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<ToadJumpService>(); });
    table.Add(Key<AbilityDevourConfig>("Model.Configs.AbilityDevourConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<DevourService>(); });
    // Registered as a service only, so a change to this key has no matching row to update in
    // AddLaterMachineStates.
    table.Add(Key<AbilityResurrectionConfig>("Model.Configs.AbilityResurrectionConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<ResurrectionService>(); });
    table.Add(Key<AbilityPoisonDebuffPuddlesConfig>("Model.Configs.AbilityPoisonDebuffPuddlesConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<PoisonDebuffPuddlesService>(); });
    table.Add(Key<AbilityRebirthLimitedConfig>("Model.Configs.AbilityRebirthLimitedConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<RebirthLimitedService>(); });
    table.Add(Key<AbilityShieldDashConfig>("Model.Configs.AbilityShieldDashConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<ShieldDashService>(); });
    table.Add(Key<AbilityTentacleConfig>("Model.Configs.AbilityTentacleConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<TentacleService>(); });
    // Third and last row built on StateMachineService. PullClawsMachineState must remain the class
    // that AddLaterMachineStates creates for this config if the service and the state are to keep
    // referring to the same type.
    table.Add(Key<AbilityPullClawsConfig>("Model.Configs.AbilityPullClawsConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<StateMachineService<PullClawsMachineState, PullClawsStateMachine>>(); });
    // Only the after-death undead config is handled in this table; the undead attack config has a
    // state row but no service row.
    table.Add(Key<AbilityUndeadAoeAfterDeathConfig>("Model.Configs.AbilityUndeadAoeAfterDeathConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<UndeadAoeAfterDeathService>(); });
    // The key differs from the plain and on-attack modifier keys only by its suffix, and each of
    // the three leads to a different service.
    table.Add(Key<AbilityAddUnitModifierOnStatConfig>("Model.Configs.AbilityAddUnitModifierOnStatConfig"), [l]() -> std::shared_ptr<ISpecialAbilityService> { return l->GetInstance<AddUnitModifierOnStatAbilityService>(); });
}

}  // namespace Battle
