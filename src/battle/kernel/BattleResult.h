#pragma once
// The context's state and the outcome of a war.

#include <cstdint>

#include "records/modes/BattleMode.h"

namespace Battle {

enum class BattleState : int32_t {
    NotReady = 0,
    ReadyToStart = 1,
    WarRunning = 2,
    WarFinished = 3,
};

struct BattleResult {
    bool IsCancelled = false;
    bool IsPlayerWin = false;
    Meta::Modes::BattleMode BattleMode = Meta::Modes::BattleMode::None;
    Meta::Modes::ArenaBattleType ArenaBattleType = Meta::Modes::ArenaBattleType::NotApplicable;

    bool operator==(const BattleResult&) const = default;
};

}  // namespace Battle
