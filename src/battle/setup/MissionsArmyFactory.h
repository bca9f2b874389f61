#pragma once
// The enemy army of a missions level (normal or hard): the level row's formation scaled to
// the row's power. The formation's hero level is left as the last battle set it.

#include <memory>

#include "battle/kernel/Services.h"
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

class MissionsArmyFactory : public IArmyFactory, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // An unknown level key is an argument-out-of-range error.
    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override;

private:
    std::shared_ptr<FormationsBuilder> formationBuilder_;
    std::shared_ptr<Setup::ArmyFactory> armyFactory_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MissionsArmyFactory, "Battle.MissionsArmyFactory")
