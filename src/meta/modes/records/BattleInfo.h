#pragma once
// The battle input record: what a battle is built from on the device, on the server and in
// the regression runner. Only the fields the battle reads so far; the game modes fill in
// the rest.

#include <cstdint>
#include <string>

#include "meta/modes/records/BattleMode.h"

namespace Meta::Modes {

struct BattleInfo {
    int32_t Seed = 0;
    std::string BossId;
    std::string LocationKey;
    BattleMode Mode = BattleMode::None;
    int32_t PlayerArmyPower = 0;
};

}  // namespace Meta::Modes
