#pragma once
// The arena battle allowance of the player, as the "GetBattleLimitResult" reply gives it.

#include <cstdint>
#include <tuple>

#include "base/ClassEvent.h"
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

// The limit after an arena battle, published by the arena flow.
class EventPvpLimitChanged final : public Ember::ClassEvent {
public:
    explicit EventPvpLimitChanged(NetGetBattleLimitResult limit) : Limit(limit) {}
    ~EventPvpLimitChanged() override;

    NetGetBattleLimitResult Limit;
};

class NetGetBattleLimitResultExtensions {
public:
    // Not clamped: a reply with more remaining than allowed gives 0 or less. Wraps like the
    // server's 32-bit arithmetic instead of overflowing.
    static int32_t GetCurrentBattleNumber(const NetGetBattleLimitResult& result) {
        return static_cast<int32_t>(static_cast<uint32_t>(result.MaxBattles) -
                                    static_cast<uint32_t>(result.RemainingBattles) + 1u);
    }
};

}  // namespace Client

EMBER_TYPE_NAME(Client::NetGetBattleLimitResult, "Client.NetGetBattleLimitResult")
EMBER_TYPE_NAME(Client::EventPvpLimitChanged, "Client.EventPvpLimitChanged")
