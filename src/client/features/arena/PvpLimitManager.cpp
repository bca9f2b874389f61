/*
 * Fetches the battle limit and hands it out only while its refresh time lies ahead. Callers share
 * one pending answer, which the bus handlers complete or fail. GetLimitAsync checks that answer
 * against the server clock and drops it once stale. Initialize must come first, since it supplies
 * the clock and the subscriptions.
 */
#include "client/features/arena/PvpLimitManager.h"

#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/features/arena/ArenaRequest.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/MatchmakingRequests.h"

namespace Client::Arena {

PvpLimitManager::PvpLimitManager(std::shared_ptr<Net::ServerRequestManager> api) : api_(std::move(api)) {}

PvpLimitManager::~PvpLimitManager() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<NetGetBattleLimitResult>(this, &PvpLimitManager::OnNetGetBattleLimitResult);
    bus.Unsubscribe<Net::NetSeasonUnavailable>(this, &PvpLimitManager::OnNetSeasonUnavailable);
}

void PvpLimitManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    clock_ = serviceLocator.GetInstance<CloudTimeManager>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<NetGetBattleLimitResult>(this, &PvpLimitManager::OnNetGetBattleLimitResult);
    bus.Subscribe<Net::NetSeasonUnavailable>(this, &PvpLimitManager::OnNetSeasonUnavailable);
}

Tasks::Task<NetGetBattleLimitResult> PvpLimitManager::GetLimitInternalAsync() {
    // The lambda builds the error for a request that ends without a result.
    return RequestCached<Net::NetGetBattleLimitFailed>(api_, pending_, Net::NetGetBattleLimit{}, [] {
        return std::make_exception_ptr(NoServerResponseException("No NetGetBattleLimitResult after request"));
    });
}

Tasks::Task<NetGetBattleLimitResult> PvpLimitManager::GetLimitAsync() {
    NetGetBattleLimitResult limit;
    int64_t now = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        limit = co_await GetLimitInternalAsync();
        now = clock_->NotRewoundTimestamp();
        // A limit with RefreshAt 100 is good at 99 and already stale at 100.
        if (now < limit.RefreshAt) {
            co_return limit;
        }
        // Without this the next pass would get the same stale answer again.
        pending_.reset();
        Tasks::CancellationToken none;
        // The pause also follows the second stale answer, so the exception comes after about six
        // seconds of waiting.
        co_await Tasks::TaskScheduler::Main().Delay(RetryDelaySeconds, Tasks::DelayClock::RealTime,
                                                    std::move(none));
    }
    // The exception carries the last limit, the time it was compared with and whether the clock
    // was rewound.
    throw PvpLimitRefreshAtException(limit, now, clock_->IsRewoundTime());
}

void PvpLimitManager::OnNetGetBattleLimitResult(const NetGetBattleLimitResult& limit) { TakeAnswer(pending_, limit); }

void PvpLimitManager::OnNetSeasonUnavailable(const Net::NetSeasonUnavailable&) { FailUnavailable(pending_); }

}  // namespace Client::Arena
