#pragma once
// The enemy army of a library combat floor: the floor's formation at its own levels, with no
// power scaling.

#include <memory>

#include "battle/kernel/Factory.h"
#include "battle/kernel/Services.h"
#include "battle/world/UnitArmy.h"

namespace Model::Configs {
class IConfigManager;
}  // namespace Model::Configs

namespace Battle {

class FormationsBuilder;
class IBattleService;
namespace Setup {
class ArmyFactory;
}  // namespace Setup

class LibraryArmyFactory : public IFactory<std::shared_ptr<UnitArmy>>, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // A floor key that is no combat floor is an invalid operation.
    std::shared_ptr<UnitArmy> Create() override;

private:
    std::shared_ptr<FormationsBuilder> formationsBuilder_;
    std::shared_ptr<Setup::ArmyFactory> armyFactory_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    // Not owned: the battle service holds the context that holds this factory.
    IBattleService* battleService_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::LibraryArmyFactory, "Battle.LibraryArmyFactory")
