#pragma once
// The enemy army of a campaign level: the level row's formation scaled to the row's power,
// its heroes at the row's hero level.

#include <memory>
#include <string>

#include "battle/kernel/Services.h"
#include "battle/setup/Formation.h"
#include "battle/setup/IArmyFactory.h"
#include "battle/world/UnitArmy.h"

namespace Model::Configs {
class IConfigManager;
}  // namespace Model::Configs

namespace Battle {

class FormationsBuilder;
namespace Setup {
class ArmyFactory;
}  // namespace Setup

class CampaignArmyFactory : public IArmyFactory, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // The first campaign row in table order with the record's level; no such row is an
    // argument error.
    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override;
    std::shared_ptr<Formation> GetFormation(const std::string& formationKey);

private:
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Setup::ArmyFactory> armyFactory_;
    std::shared_ptr<FormationsBuilder> formationsBuilder_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::CampaignArmyFactory, "Battle.CampaignArmyFactory")
