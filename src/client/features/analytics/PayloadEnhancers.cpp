#include "client/features/analytics/PayloadEnhancers.h"

#include <utility>

#include "client/core/ServiceBus.h"
#include "client/net/responses/ArenaResponses.h"

namespace Client {

ClanPayloadEnhancer::ClanPayloadEnhancer(std::optional<std::string> myClanId) : myClanId_(std::move(myClanId)) {}

ClanPayloadEnhancer::~ClanPayloadEnhancer() = default;

void ClanPayloadEnhancer::Enhance(AnalyticsPayload& payload) {
    if (!myClanId_ || HasPayloadField(payload, "clan_id")) return;
    payload.emplace_back("clan_id", *myClanId_);
}

ArenaPlayerPayloadEnhancer::ArenaPlayerPayloadEnhancer() {
    ServiceBus::Instance().Subscribe<Net::NetGetPlayerInfoResult>(this, &ArenaPlayerPayloadEnhancer::OnPlayerInfo);
}

ArenaPlayerPayloadEnhancer::~ArenaPlayerPayloadEnhancer() {
    ServiceBus::Instance().Unsubscribe<Net::NetGetPlayerInfoResult>(this, &ArenaPlayerPayloadEnhancer::OnPlayerInfo);
}

void ArenaPlayerPayloadEnhancer::OnPlayerInfo(const Net::NetGetPlayerInfoResult& info) {
    currentPlayerInfo_ = Counters{info.AttackCount, info.AttackWinCount, info.DefenceCount, info.DefenceWinCount};
}

void ArenaPlayerPayloadEnhancer::Enhance(AnalyticsPayload& payload) {
    if (!currentPlayerInfo_) return;
    SetPayloadField(payload, "arenaAttackCount", std::to_string(currentPlayerInfo_->AttackCount));
    SetPayloadField(payload, "arenaAttackWinCount", std::to_string(currentPlayerInfo_->AttackWinCount));
    SetPayloadField(payload, "arenaDefenceCount", std::to_string(currentPlayerInfo_->DefenceCount));
    SetPayloadField(payload, "arenaDefenceWinCount", std::to_string(currentPlayerInfo_->DefenceWinCount));
}

}  // namespace Client
