/*
 * Registers the battle's time, random and boss services and the factories that make armies, all
 * under their concrete types.
 */
#include "battle/wiring/DependencyGroups.h"

#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/setup/ArenaArmyFactory.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BossArmyFactory.h"
#include "battle/setup/EnemyArmyFactories.h"
#include "battle/setup/FormationsBuilder.h"
#include "battle/setup/HeroCollectionBattleService.h"
#include "battle/setup/HeroPointsManager.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::DependencyGroups {

void RegisterArmyServices(ServiceLocatorCore& locator) {
    locator.Register<BattleTimeManager>();
    // Model is looked up from the inner namespaces outwards, so a Battle::Model would be found
    // before the global one.
    locator.Register<Model::LocationManager::HeroPointsManager>();
    locator.Register<BattleBossManager>();
    locator.Register<BattleTimerService>();
    // BattleRunner::Initialize fetches this instance and seeds it after the context is built.
    locator.Register<BattleRandom>();
    locator.Register<FormationsBuilder>();
    locator.Register<LibraryArmyFactory>();
    locator.Register<ArenaArmyFactory>();
    locator.Register<BossArmyFactory>();
    // CampaignArmyFactory is registered in RegisterBattlefieldServices.
    locator.Register<MissionsArmyFactory>();
    locator.Register<HeroCollectionBattleService>();
}

}  // namespace Battle::DependencyGroups
