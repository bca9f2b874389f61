#pragma once
// What creating both armies reports back to the war manager.

#include <cstdint>
#include <string>

namespace Battle {

struct ArmyFormation {
    int32_t HeroLevel = 0;
};

struct ArmyCreationResult {
    std::string FormationKey;
    int32_t TotalPower = 0;
    ArmyFormation Formation;
};

struct ArmiesCreationResult {
    ArmyCreationResult Player;
    ArmyCreationResult Enemy;
};

}  // namespace Battle
