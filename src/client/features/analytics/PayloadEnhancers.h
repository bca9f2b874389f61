#pragma once
// The scoped payload enhancers that the start-up registers.

#include <optional>
#include <string>

#include "client/core/IPayloadEnhancer.h"

namespace Client::Net {
struct NetGetPlayerInfoResult;
}

namespace Client {

// "clan_id", where the payload has none yet.
class ClanPayloadEnhancer final : public IPayloadEnhancer {
public:
    // myClanId: as the clan lookup answered ("" for no clan); none before an answer.
    explicit ClanPayloadEnhancer(std::optional<std::string> myClanId);
    ~ClanPayloadEnhancer() override;

    void Enhance(AnalyticsPayload& payload) override;

private:
    std::optional<std::string> myClanId_;
};

// The player's arena counters from the latest player info seen on the bus.
class ArenaPlayerPayloadEnhancer final : public IPayloadEnhancer {
public:
    ArenaPlayerPayloadEnhancer();
    ~ArenaPlayerPayloadEnhancer() override;
    ArenaPlayerPayloadEnhancer(const ArenaPlayerPayloadEnhancer&) = delete;
    ArenaPlayerPayloadEnhancer& operator=(const ArenaPlayerPayloadEnhancer&) = delete;

    void Enhance(AnalyticsPayload& payload) override;

private:
    struct Counters {
        int32_t AttackCount = 0;
        int32_t AttackWinCount = 0;
        int32_t DefenceCount = 0;
        int32_t DefenceWinCount = 0;
    };
    void OnPlayerInfo(const Net::NetGetPlayerInfoResult& info);

    std::optional<Counters> currentPlayerInfo_;
};

}  // namespace Client
