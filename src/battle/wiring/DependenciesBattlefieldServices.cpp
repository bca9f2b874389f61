/*
 * Registers the services around battlefield abilities, boss finish criteria, campaign armies and
 * automatic tests.
 */
#include "battle/wiring/DependencyGroups.h"

#include <memory>

#include "battle/navigation/UnitRotator.h"
#include "battle/setup/BattleAutoTestHelper.h"
#include "battle/setup/BattleAutoTestUnitModifierService.h"
#include "battle/setup/BattlefieldAbilityUpdater.h"
#include "battle/setup/BossFinishBattleCriteria.h"
#include "battle/setup/EnemyArmyFactories.h"
#include "battle/wiring/AbilityWiringTables.h"
#include "battle/world/SimpleSequenceService.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterBattlefieldServices(ServiceLocatorCore& locator) {
    locator.Register<BossFinishBattleCriteria>();
    // Only the function is stored here. The services in its table are resolved when the updater's
    // provider is called, so they may be registered later than this line but must exist by then.
    // The locator is held by reference and must still be alive at that call.
    locator.Register(std::make_shared<BattlefieldAbilityUpdater::BattlefieldAbilityServicesProvider>(
        [&locator] { return AbilityWiringTables::BattlefieldAbilityServices(locator); }));
    locator.Register<BattlefieldAbilityUpdater>();
    locator.Register<CampaignArmyFactory>();
    locator.Register<SimpleSequenceService>();
    locator.Register<UnitRotator>();
    locator.Register<BattleAutoTestHelper>();
    locator.Register<BattleAutoTestUnitModifierService>();
}

}  // namespace Battle::DependencyGroups
