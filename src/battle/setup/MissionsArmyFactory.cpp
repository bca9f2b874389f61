#include "battle/setup/MissionsArmyFactory.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/FormationsBuilder.h"
#include "battle/world/IBattleService.h"
#include "config/IConfigManager.h"
#include "config/battle/HeadHunt2LevelConfig.h"

namespace Battle {

void MissionsArmyFactory::Initialize(IServiceLocator& locator) {
    _formationBuilder = locator.GetInstance<FormationsBuilder>();
    _armyFactory = locator.GetInstance<Setup::ArmyFactory>();
    _battleService = locator.GetInstance<IBattleService>().get();
    _configManager = locator.GetInstance<::Model::Configs::IConfigManager>();
}

std::shared_ptr<UnitArmy> MissionsArmyFactory::Create() {
    const Meta::Modes::BattleInfo* info = _battleService->GetBattleInfo();
    if (info == nullptr) {
        throw Ember::InvalidOperationException("The battle has no input record.");
    }
    const std::string levelKey = info->MissionsLevelKey.value_or(std::string());
    ::Model::Configs::HeadHunt2LevelConfig* config = nullptr;
    if (!info->MissionsLevelKey || !_configManager->HeadHunt2LevelTable()->TryGetValue(levelKey, config)) {
        throw Ember::ArgumentOutOfRangeException("MissionsLevelKey",
                                                 Ember::Format("Headhunt level {0} not found", levelKey));
    }
    if (!config->FormationKey()) {
        throw Ember::ArgumentNullException("formationKey");
    }
    std::shared_ptr<Formation> formation = _formationBuilder->GetFormation(*config->FormationKey());
    formation->TotalPowerTroops = config->Power();
    return _armyFactory->CreateAndModifyPower(std::move(formation), CharacterGroup::Enemy);
}

}  // namespace Battle
