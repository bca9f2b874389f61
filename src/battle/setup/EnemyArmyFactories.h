#pragma once
// The enemy armies of the modes whose level row names a formation (campaign, missions,
// library): each looks its row up from the record and makes the row's formation an army of
// the enemy side.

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

// What the family shares: the formations, the army factory and the rows.
class EnemyFormationArmyFactory : public IArmyFactory, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    std::shared_ptr<FormationsBuilder> formationsBuilder_;
    std::shared_ptr<Setup::ArmyFactory> armyFactory_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
};

// A campaign level: the level row's formation scaled to the row's power, its heroes at the
// row's hero level.
class CampaignArmyFactory : public EnemyFormationArmyFactory {
public:
    // The first campaign row in table order with the record's level; no such row is an
    // argument error.
    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override;
    std::shared_ptr<Formation> GetFormation(const std::string& formationKey);
};

// A missions level (normal or hard): the level row's formation scaled to the row's power. The
// formation's hero level is left as the last battle set it.
class MissionsArmyFactory : public EnemyFormationArmyFactory {
public:
    // An unknown level key is an argument-out-of-range error.
    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override;
};

// A library combat floor: the floor's formation at its own levels, with no power scaling.
class LibraryArmyFactory : public EnemyFormationArmyFactory {
public:
    // A floor key that is no combat floor is an invalid operation.
    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::CampaignArmyFactory, "Battle.CampaignArmyFactory")
EMBER_TYPE_NAME(Battle::MissionsArmyFactory, "Battle.MissionsArmyFactory")
EMBER_TYPE_NAME(Battle::LibraryArmyFactory, "Battle.LibraryArmyFactory")
