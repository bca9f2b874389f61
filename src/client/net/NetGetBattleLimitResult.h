#pragma once
// The arena battle allowance of the player, as the "GetBattleLimitResult" reply gives it.

#include <cstdint>

namespace Client {

struct NetGetBattleLimitResult {
    int32_t RemainingBattles = 0;
    int32_t MaxBattles = 0;
    int64_t RefreshAt = 0;  // Unix seconds
    int32_t BoughtExtraBattles = 0;
};

}  // namespace Client
