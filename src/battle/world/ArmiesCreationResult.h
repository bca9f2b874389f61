#pragma once
// What creating both armies reports back to the war manager.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "battle/world/UnitArmy.h"

namespace Battle {

// Built by the battle setup; the result only passes it on.
class Formation;

struct ArmyCreationResult {
    ArmyCreationResult() = default;
    explicit ArmyCreationResult(const UnitArmy& army)
        : FormationKey(army.FormationKey), TotalPower(army.TotalPower), Formation(army.Formation) {}
    ArmyCreationResult(std::string formationKey, int32_t totalPower, std::shared_ptr<const Battle::Formation> formation)
        : FormationKey(std::move(formationKey)), TotalPower(totalPower), Formation(std::move(formation)) {}

    std::string FormationKey;
    int32_t TotalPower = 0;
    // Null when the army had none.
    std::shared_ptr<const Battle::Formation> Formation;
};

struct ArmiesCreationResult {
    ArmyCreationResult Player;
    ArmyCreationResult Enemy;
};

}  // namespace Battle
