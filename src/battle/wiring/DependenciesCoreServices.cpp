/*
 * Registers the services the rest of the battle builds on: units and squads, stats, modifiers,
 * effects, the battlefield's owner and several attack services. RegisterBattleServices calls it
 * first, before the state machines and the set-up services. All are registered by concrete type,
 * and the location is offered through an interface as well.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/MeleeAttackService.h"
#include "battle/combat/MeleePoisonAttackService.h"
#include "battle/combat/StunService.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/navigation/ILocation.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/setup/UnitFactory.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/systems/AoeAggressionAttackService.h"
#include "battle/systems/BleedAttackService.h"
#include "battle/systems/RayAttackService.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/EffectService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/StatService.h"
#include "battle/world/UnitBatcher.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterCoreServices(ServiceLocatorCore& locator) {
    locator.Register<AreaIdSequence>();
    locator.Register<LocationWrap>();
    // Lets code ask for ILocation without naming LocationWrap, so the wrapper stays the one place
    // to change.
    locator.RegisterInterface<ILocation, LocationWrap>();
    // The function that supplies this factory's table is registered later, by
    // RegisterMachineStatesFactory, so the factory must not be asked for its table before then.
    locator.Register<AttackMachineStateFactory>();
    locator.Register<UnitFactory>();
    locator.Register<AbilityManager>();
    locator.Register<UnitSquadFactory>();
    locator.Register<AbilityRestrictionService>();
    locator.Register<StatService>();
    locator.Register<EffectService>();
    // BattleRunner reads the current battlefield from here to calculate its hash.
    locator.Register<BattlefieldOwner>();
    locator.Register<AttackStateService>();
    locator.Register<ModifierService>();
    locator.Register<StunService>();
    locator.Register<DamageOverTimeService>();
    locator.Register<MeleeAttackService>();
    locator.Register<RayAttackService>();
    locator.Register<MeleePoisonAttackService>();
    locator.Register<UnitBatcher>();
    locator.Register<AoeAggressionAttackService>();
    locator.Register<BleedAttackService>();
}

}  // namespace Battle::DependencyGroups
