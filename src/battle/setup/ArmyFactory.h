#pragma once
// Makes an army from a formation: its heroes in list order, then its troop units, each at its
// offset in the side's army frame. The order of creation becomes the units' ids.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/kernel/Services.h"
#include "battle/setup/Formation.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/UnitArmy.h"

namespace Battle {

class ArmyPowerManager;
class UnitFactory;

namespace Setup {

class ArmyFactory : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& serviceLocator) override;

    std::shared_ptr<UnitArmy> Create(std::shared_ptr<Formation> formation, CharacterGroup group);
    // Scales the formation's stats to its power first.
    std::shared_ptr<UnitArmy> CreateAndModifyPower(std::shared_ptr<Formation> formation, CharacterGroup group);
    int32_t CalculatePower(const std::vector<FieldUnit>& units) const;

private:
    std::shared_ptr<UnitFactory> unitFactory_;
    std::shared_ptr<ArmyPowerManager> armyPowerManager_;
};

}  // namespace Setup
}  // namespace Battle

EMBER_TYPE_NAME(Battle::Setup::ArmyFactory, "Battle.Setup.ArmyFactory")
