/*
 * Follows the record's floor key to a level row, and that row's formation key to a formation,
 * which is set to level-based unit stats and built as the enemy army.
 */
#include "battle/setup/EnemyArmyFactories.h"

#include "base/Exceptions.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/FormationsBuilder.h"
#include "config/IConfigManager.h"
#include "config/economy/LibraryLevelCombatConfig.h"

namespace Battle {

std::shared_ptr<UnitArmy> LibraryArmyFactory::Create(const Meta::Modes::BattleInfo& battleInfo) {
    ::Model::Configs::LibraryLevelCombatConfig* config = nullptr;
    // The key is tested before it is dereferenced, so a record without a floor fails the same way
    // as one with an unknown floor.
    if (!battleInfo.LibraryFloorKey ||
        !configManager_->LibraryLevelCombatTable()->TryGetValue(*battleInfo.LibraryFloorKey, config)) {
        throw Ember::InvalidOperationException("Current library floor is not combat floor!");
    }
    if (!config->FormationKey()) {
        throw Ember::ArgumentNullException("formationKey");
    }
    std::shared_ptr<Formation> formation = formationsBuilder_->GetFormation(*config->FormationKey());
    formation->UnitStatsMode = UnitStatsMode::Levels;
    return armyFactory_->Create(std::move(formation), CharacterGroup::Enemy);
}

}  // namespace Battle
