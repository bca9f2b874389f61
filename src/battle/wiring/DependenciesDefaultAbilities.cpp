/*
 * Puts seven attack services into the battle's locator, then a provider that hands out the default
 * attack services through AbilityWiringTables. TryRegister skips a type that is already present,
 * so RangePierceAttackService, which RegisterRangeServices registers too, keeps its earlier
 * registration if that group has run first.
 */
#include "battle/wiring/Dependencies.h"

#include <memory>

#include "battle/combat/AttackService.h"
#include "battle/combat/MeleeAttackService.h"
#include "battle/combat/MeleePoisonAttackService.h"
#include "battle/combat/RangePierceAttackService.h"
#include "battle/systems/AoeAggressionAttackService.h"
#include "battle/systems/BleedAttackService.h"
#include "battle/systems/RayAttackService.h"
#include "battle/systems/UndeadAoeAttackService.h"
#include "battle/wiring/AbilityWiringTables.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {

void Dependencies::RegisterDefaultAbilityServices(ServiceLocatorCore& locator) {
    locator.TryRegister<AoeAggressionAttackService>();
    locator.TryRegister<BleedAttackService>();
    locator.TryRegister<RayAttackService>();
    locator.TryRegister<MeleePoisonAttackService>();
    locator.TryRegister<RangePierceAttackService>();
    locator.TryRegister<MeleeAttackService>();
    locator.TryRegister<UndeadAoeAttackService>();
    // The table function runs when the provider is called, not here. The lambda holds the locator
    // by reference, so the locator must outlive every call.
    locator.Register(std::make_shared<AttackService::AttackServiceProvider>(
        [&locator] { return AbilityWiringTables::DefaultAttackServices(locator); }));
}

}  // namespace Battle
