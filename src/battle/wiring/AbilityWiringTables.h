#pragma once
// The seven tables that turn ability rows into behaviour: which machine state a row makes,
// which service performs a special ability or a default attack, an ability's trigger criteria
// and cooldown, which class a projectile kind makes, which service runs a battlefield
// ability. Each is built in its fixed row order whenever it is asked for.

#include <memory>

#include "battle/combat/AbilityCooldownProviderStorage.h"
#include "battle/combat/AttackCriteriaFactory.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/combat/AttackService.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/kernel/Services.h"
#include "battle/setup/BattlefieldAbilityUpdater.h"
#include "battle/setup/BattlefieldAddUnitModifierService.h"
#include "battle/setup/BattlefieldDisableHeroAbilityService.h"

namespace Battle {

class AbilityWiringTables {
public:
    // Each constructor hands the machine state the battle's locator.
    static AttackMachineStateFactory::Table MachineStates(IServiceLocator& locator);
    // Services are resolved when first asked for.
    static SpecialAttackStateUpdater::Table SpecialAbilityServices(IServiceLocator& locator);
    static AttackService::Table DefaultAttackServices(IServiceLocator& locator);
    static std::shared_ptr<AttackCriteriaFactory::Table> AttackCriteria(IServiceLocator& locator);
    static std::shared_ptr<AbilityCooldownProviderStorage::Table> Cooldowns();
    static ProjectileBehaviourTypeConverter::Table Projectiles();
    // Both services are resolved as the table is built.
    static BattlefieldAbilityUpdater::Table BattlefieldAbilityServices(IServiceLocator& locator);
};

}  // namespace Battle
