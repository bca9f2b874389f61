/*
 * Fetches the services that the derived factories' Create methods work with, so Initialize has to
 * run before an army is requested.
 */
#include "battle/setup/EnemyArmyFactories.h"

#include "battle/setup/ArmyFactory.h"
#include "battle/setup/FormationsBuilder.h"
#include "config/IConfigManager.h"

namespace Battle {

void EnemyFormationArmyFactory::Initialize(IServiceLocator& locator) {
    formationsBuilder_ = locator.GetInstance<FormationsBuilder>();
    armyFactory_ = locator.GetInstance<Setup::ArmyFactory>();
    configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>();
}

}  // namespace Battle
