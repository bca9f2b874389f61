#pragma once
// The fields of the battle input record that the war manager reads.

#include <cstdint>
#include <string>

#include "meta/modes/records/BattleMode.h"

namespace Battle {

struct BattleInfo {
    int32_t Seed = 0;
    std::string BossId;
    std::string LocationKey;
    Meta::Modes::BattleMode Mode = Meta::Modes::BattleMode::None;
};

}  // namespace Battle
