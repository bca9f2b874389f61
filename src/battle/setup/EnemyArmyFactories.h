#pragma once
// The enemy army of a library combat floor: the floor's formation at its own levels, with no
// power scaling.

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

class LibraryArmyFactory : public IArmyFactory, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // A floor key that is no combat floor is an invalid operation.
    std::shared_ptr<UnitArmy> Create(const Meta::Modes::BattleInfo& battleInfo) override;

private:
    std::shared_ptr<FormationsBuilder> formationsBuilder_;
    std::shared_ptr<Setup::ArmyFactory> armyFactory_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::LibraryArmyFactory, "Battle.LibraryArmyFactory")
