/*
 * Follows the record's level key to a level row, then hands that row's formation to the army
 * factory to be built and scaled as an enemy army.
 */
#include "battle/setup/EnemyArmyFactories.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/FormationsBuilder.h"
#include "config/IConfigManager.h"
#include "config/battle/HeadHunt2LevelConfig.h"

namespace Battle {

std::shared_ptr<UnitArmy> MissionsArmyFactory::Create(const Meta::Modes::BattleInfo& battleInfo) {
    // The empty fallback only fills the error text; a record without a key is still rejected
    // before the table is searched.
    const std::string levelKey = battleInfo.MissionsLevelKey.value_or(std::string());
    ::Model::Configs::HeadHunt2LevelConfig* config = nullptr;
    if (!battleInfo.MissionsLevelKey ||
        !configManager_->HeadHunt2LevelTable()->TryGetValue(levelKey, config)) {
        throw Ember::ArgumentOutOfRangeException("MissionsLevelKey",
                                                 Ember::Format("Headhunt level {0} not found", levelKey));
    }
    if (!config->FormationKey()) {
        throw Ember::ArgumentNullException("formationKey");
    }
    std::shared_ptr<Formation> formation = formationsBuilder_->GetFormation(*config->FormationKey());
    // The target power travels on the formation, so it must be set before the formation is handed
    // over.
    formation->TotalPowerTroops = config->Power();
    return armyFactory_->CreateAndModifyPower(std::move(formation), CharacterGroup::Enemy);
}

}  // namespace Battle
