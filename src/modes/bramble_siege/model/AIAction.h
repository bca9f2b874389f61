#pragma once
// One move a bot may make: upgrade a tower, or send units from one tower to another.

#include <cstdint>
#include <string>

#include "modes/bramble_siege/model/Faction.h"

namespace BrambleSiege::Gameplay::Data {
class Battlefield;
class Tower;
}  // namespace BrambleSiege::Gameplay::Data

namespace BrambleSiege::Gameplay::AI {

enum class AIActionType : int32_t {
    Upgrade = 0,
    Attack = 1,
    Capture = 2,
    TopUp = 3,
};

struct AIAction {
    AIActionType Action = AIActionType::Upgrade;
    float Priority = 0.0f;
    float CoolDown = 0.0f;
    Data::Tower* Source = nullptr;
    // None for upgrades.
    Data::Tower* Target = nullptr;
    Data::Battlefield* Battlefield = nullptr;
    Data::Faction Faction = Data::Faction::Self;
    std::string DebugInfo;

    // A send that cannot be made does nothing. A capture draws its two delays from the
    // battlefield's random source whether or not its sends are made.
    void Invoke() const;
};

}  // namespace BrambleSiege::Gameplay::AI
