#include "battle/setup/LibraryArmyFactory.h"

#include "base/Exceptions.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/FormationsBuilder.h"
#include "battle/world/IBattleService.h"
#include "config/IConfigManager.h"
#include "config/economy/LibraryLevelCombatConfig.h"

namespace Battle {

void LibraryArmyFactory::Initialize(IServiceLocator& locator) {
    _formationsBuilder = locator.GetInstance<FormationsBuilder>();
    _armyFactory = locator.GetInstance<Setup::ArmyFactory>();
    _configManager = locator.GetInstance<::Model::Configs::IConfigManager>();
    _battleService = locator.GetInstance<IBattleService>().get();
}

std::shared_ptr<UnitArmy> LibraryArmyFactory::Create() {
    const Meta::Modes::BattleInfo* info = _battleService->GetBattleInfo();
    if (info == nullptr) {
        throw Ember::InvalidOperationException("The battle has no input record.");
    }
    ::Model::Configs::LibraryLevelCombatConfig* config = nullptr;
    if (!info->LibraryFloorKey ||
        !_configManager->LibraryLevelCombatTable()->TryGetValue(*info->LibraryFloorKey, config)) {
        throw Ember::InvalidOperationException("Current library floor is not combat floor!");
    }
    if (!config->FormationKey()) {
        throw Ember::ArgumentNullException("formationKey");
    }
    std::shared_ptr<Formation> formation = _formationsBuilder->GetFormation(*config->FormationKey());
    formation->UnitStatsMode = UnitStatsMode::Levels;
    return _armyFactory->Create(std::move(formation), CharacterGroup::Enemy);
}

}  // namespace Battle
