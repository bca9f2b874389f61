/*
 * Fetches opponents' arena details in batches and keeps them in Cache by user id. Request picks
 * the ids that are due and starts MakeRequest; the details come back separately over the service
 * bus, in OnNetGetOpponentsInfoResult, which fills the entries that TryGetOpponentInfo reads.
 * task_ marks the request in progress, and Initialize has to run before answers can arrive.
 */
#include "client/features/arena/PvpOpponentsManager.h"

#include <cmath>
#include <utility>

#include "client/core/ServiceBus.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "platform/time/Time.h"

namespace Client::Arena {

PvpOpponentsManager::PvpOpponentsManager(std::shared_ptr<Net::ServerRequestManager> api) : api_(std::move(api)) {}

PvpOpponentsManager::~PvpOpponentsManager() {
    ServiceBus::Instance().Unsubscribe<Net::NetGetOpponentsInfoResult>(
        this, &PvpOpponentsManager::OnNetGetOpponentsInfoResult);
}

void PvpOpponentsManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    ServiceBus::Instance().Subscribe<Net::NetGetOpponentsInfoResult>(this,
                                                                     &PvpOpponentsManager::OnNetGetOpponentsInfoResult);
}

int64_t PvpOpponentsManager::ReceivedNow() {
    const float t = Platform::Time::RealtimeSinceStartup();
    return static_cast<int64_t>(std::floor(t / 30.0f * 30.0f));
}

bool PvpOpponentsManager::TryGetOpponentInfo(const std::string& userId, OpponentInfo& info) const {
    const auto found = Cache.find(userId);
    if (found != Cache.end() && found->second.IsValid) {
        info = found->second.Result;
        return true;
    }
    // An id that has only been asked for has an entry with IsValid false, so it counts as a miss,
    // and a miss clears whatever info held.
    info = OpponentInfo{};
    return false;
}

void PvpOpponentsManager::Request(const std::vector<std::string>& userIds) {
    if (IsServerBusy()) {
        return;
    }
    requestIds_.clear();
    const auto t = static_cast<int64_t>(Platform::Time::RealtimeSinceStartup());
    for (const auto& id : userIds) {
        const auto found = Cache.find(id);
        // An entry stamped 100 is skipped at 160, since 60 < 61, and asked again at 161.
        if (found != Cache.end() && t - found->second.ReceivedAt < CacheEntryDuration + 1) {
            continue;
        }
        requestIds_.push_back(id);
    }
    if (!requestIds_.empty()) {
        task_ = MakeRequest(requestIds_);
    }
}

Tasks::Task<void> PvpOpponentsManager::MakeRequest(std::vector<std::string> ids) {
    const int64_t receivedAt = ReceivedNow();
    // Stamped before the send, so an id that gets no answer also waits its turn. An earlier Result
    // stays readable meanwhile.
    for (const auto& id : ids) {
        Cache[id].ReceivedAt = receivedAt;
    }
    std::vector<Net::NetRequest> requests;
    requests.emplace_back(Net::NetGetOpponentsInfo{std::move(ids)});
    co_await api_->RequestAsync(std::move(requests));
}

Tasks::Task<void> PvpOpponentsManager::MakeRequestAsync(std::vector<std::string> userIds) {
    while (IsServerBusy()) {
        co_await Tasks::TaskScheduler::Main().NextFrame();
    }
    // Nothing suspends between the last busy check and this call. If every id is still fresh, no
    // task starts and the loop below ends at once.
    Request(userIds);
    while (IsServerBusy()) {
        co_await Tasks::TaskScheduler::Main().NextFrame();
    }
}

void PvpOpponentsManager::OnNetGetOpponentsInfoResult(Net::NetGetOpponentsInfoResult& result) {
    if (!result.Opponents.has_value()) {
        return;
    }
    const int64_t receivedAt = ReceivedNow();
    for (const auto& info : *result.Opponents) {
        Entry& entry = Cache[info.UserId.value_or("")];
        entry.ReceivedAt = receivedAt;
        entry.Result = info;
        entry.IsValid = true;
    }
}

}  // namespace Client::Arena
