#pragma once
// The arena battle allowance of the player, as the "GetBattleLimitResult" reply gives it.

#include <cstdint>
#include <tuple>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"

namespace Client {

struct NetGetBattleLimitResult {
    int32_t RemainingBattles = 0;
    int32_t MaxBattles = 0;
    int64_t RefreshAt = 0;  // Unix seconds
    int32_t BoughtExtraBattles = 0;

    static constexpr auto Fields() {
        using Net::Reader::Field;
        return std::make_tuple(Field("RemainingBattles", &NetGetBattleLimitResult::RemainingBattles),
                               Field("MaxBattles", &NetGetBattleLimitResult::MaxBattles),
                               Field("RefreshAt", &NetGetBattleLimitResult::RefreshAt),
                               Field("BoughtExtraBattles", &NetGetBattleLimitResult::BoughtExtraBattles));
    }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::NetGetBattleLimitResult, "Client.NetGetBattleLimitResult")
