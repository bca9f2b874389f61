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
    if (pending_ && (pending_->GetTask().IsFaulted() || pending_->GetTask().IsCanceled())) {
        pending_.reset();
    }
    if (pending_) {
        const auto task = pending_->GetTask();
        co_return co_await task;
    }
    pending_.emplace();
    const auto source = *pending_;
    co_await SendArenaRequest<Net::NetGetBattleLimitFailed>(
        api_, Net::NetGetBattleLimit{}, source,
        [] { return std::make_exception_ptr(NoServerResponseException("No NetGetBattleLimitResult after request")); },
        ArenaSettleOrder::NoAnswerFirst);
    co_return co_await source.GetTask();
}

Tasks::Task<NetGetBattleLimitResult> PvpLimitManager::GetLimitAsync() {
    NetGetBattleLimitResult limit;
    int64_t now = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        limit = co_await GetLimitInternalAsync();
        now = clock_->NotRewoundTimestamp();
        if (now < limit.RefreshAt) {
            co_return limit;
        }
        pending_.reset();
        co_await Tasks::TaskScheduler::Main().Delay(RetryDelaySeconds, Tasks::DelayClock::RealTime,
                                                    Tasks::CancellationToken());
    }
    throw PvpLimitRefreshAtException(limit, now, clock_->IsRewoundTime());
}

void PvpLimitManager::OnNetGetBattleLimitResult(const NetGetBattleLimitResult& limit) {
    if (!pending_ || pending_->GetTask().IsCompleted()) {
        pending_.emplace();
    }
    pending_->TrySetResult(limit);
}

void PvpLimitManager::OnNetSeasonUnavailable(const Net::NetSeasonUnavailable&) {
    if (!pending_ || pending_->GetTask().IsCompleted()) {
        pending_.emplace();
    }
    pending_->TrySetException(std::make_exception_ptr(SeasonUnavailableException()));
}

}  // namespace Client::Arena
