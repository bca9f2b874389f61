/*
 * Finds the campaign row for the battle's level, writes that row's power and hero level into the
 * formation it names, and has the army factory build the enemy side from it.
 */
#include "battle/setup/EnemyArmyFactories.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/FormationsBuilder.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignConfig.h"

namespace Battle {

std::shared_ptr<UnitArmy> CampaignArmyFactory::Create(const Meta::Modes::BattleInfo& battleInfo) {
    const int32_t level = battleInfo.CampaignLevel;
    const ::Model::Configs::CampaignConfig* config = nullptr;
    // A linear scan by level, since the table is keyed by something else; the first match wins.
    for (const auto& [key, row] : *configManager_->CampaignTable()) {
        if (row->Level() == level) {
            config = row;
            break;
        }
    }
    if (config == nullptr) {
        throw Ember::ArgumentException(Ember::Format("Campaign config for level {0} not found", level));
    }
    if (!config->FormationKey()) {
        throw Ember::ArgumentNullException("formationKey");
    }
    // Fetched only after both checks, because this is the builder's cached object: the two writes
    // below outlive this battle, and each call must overwrite them.
    std::shared_ptr<Formation> formation = GetFormation(*config->FormationKey());
    formation->TotalPowerTroops = config->Power();
    formation->HeroLevel = config->HeroLevel();
    return armyFactory_->CreateAndModifyPower(std::move(formation), CharacterGroup::Enemy);
}

std::shared_ptr<Formation> CampaignArmyFactory::GetFormation(const std::string& formationKey) {
    return formationsBuilder_->GetFormation(formationKey);
}

}  // namespace Battle
