/*
 * Keeps one list of battles current by two routes: a fetch replaces the whole list, and bus
 * messages edit it in between. GetHistory serves the list until its deadline, then starts RunInto,
 * which carries the outcome of GetHistoryInternal into a completion source that simultaneous
 * callers share. The bus handlers work on the same list and leave the deadline alone. The defence
 * manager at the end is separate and only registers a timer.
 */
#include "client/features/arena/PvpVengeanceService.h"

#include <algorithm>
#include <exception>

#include "client/core/BusEavesdropper.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/ArenaRequest.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "config/IConfigManager.h"
#include "config/economy/PvpConstantsConfig.h"
#include "platform/time/Time.h"

namespace Client::Arena {

PvpVengeanceService::PvpVengeanceService(std::shared_ptr<Net::ServerRequestManager> api) : api_(std::move(api)) {}

PvpVengeanceService::~PvpVengeanceService() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetArenaBattleRevengeStatusChangedResponse>(this, &PvpVengeanceService::OnRevengeStatusChanged);
    bus.Unsubscribe<Net::NetArenaHistoryUpdateResponse>(this, &PvpVengeanceService::OnNetArenaHistoryUpdateResponse);
}

void PvpVengeanceService::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetArenaBattleRevengeStatusChangedResponse>(this, &PvpVengeanceService::OnRevengeStatusChanged);
    bus.Subscribe<Net::NetArenaHistoryUpdateResponse>(this, &PvpVengeanceService::OnNetArenaHistoryUpdateResponse);
}

Tasks::Task<const HistoryList*> PvpVengeanceService::GetHistory(bool isForce) {
    // The deadline starts at 0, so the first call fetches. A list received at 100 s is served
    // until 700 s, unless isForce is set.
    if (!isForce && cacheRefreshTs_ > Platform::Time::RealtimeSinceStartup()) {
        co_return &cache_;
    }
    // A request already running is joined, even by a forced call. A failed or cancelled one is
    // replaced, so an error does not block later calls.
    if (!pending_ || pending_->GetTask().IsFaulted() || pending_->GetTask().IsCanceled()) {
        pending_.emplace();
        static_cast<void>(RunInto(*pending_));
    }
    // Held as a local because another waiter may reset pending_ while this one is suspended.
    const auto task = pending_->GetTask();
    const HistoryAnswer answer = co_await task;
    if (answer.first) {
        // An answer without battles empties the list. When the wait throws instead, list and
        // deadline stay unchanged and the next call past the deadline tries again.
        cache_ = answer.second.Battles.value_or(HistoryList{});
        cacheRefreshTs_ = Platform::Time::RealtimeSinceStartup() + CacheDurationSeconds;
        pending_.reset();
    }
    co_return &cache_;
}

// Takes the source by value, so it can still settle it after pending_ is reset. Nobody awaits this
// task, so errors have to travel through the source to reach the callers.
Tasks::Task<void> PvpVengeanceService::RunInto(Tasks::TaskCompletionSource<HistoryAnswer> pending) {
    try {
        HistoryAnswer answer = co_await GetHistoryInternal();
        pending.TrySetResult(std::move(answer));
    } catch (...) {
        pending.TrySetException(std::current_exception());
    }
}

Tasks::Task<HistoryAnswer> PvpVengeanceService::GetHistoryInternal() {
    // Both listeners exist before the request goes out, so that an answer published during the
    // call is caught.
    BusEavesdropper<Net::NetGetArenaHistoryResult> answer;
    BusEavesdropper<Net::NetGetArenaHistoryFailed> failed;
    std::vector<Net::NetRequest> requests;
    requests.emplace_back(Net::NetGetArenaHistory{});
    co_await api_->RequestAsync(std::move(requests));
    if (answer.IsValid()) {
        co_return HistoryAnswer{true, answer.Result()};
    }
    if (failed.IsValid()) {
        std::rethrow_exception(MakeFailedResponse(failed.Result().Error, failed.Result().ErrorCode));
    }
    throw Ember::Exception("No events after NetGetArenaHistoryResult");
}

void PvpVengeanceService::OnNetArenaHistoryUpdateResponse(const Net::NetArenaHistoryUpdateResponse& update) {
    if (!update.Data.has_value()) {
        return;
    }
    cache_.push_back(*update.Data);
    // Refers into the message, not into cache_, so the push_back above cannot leave it dangling.
    const auto& revenged = update.Data->RevengedBattleId;
    if (Net::IsBlank(revenged)) {
        return;
    }
    const auto found = std::find_if(cache_.begin(), cache_.end(),
                                    [&](const Net::PvpArenaHistoryBattle& battle) { return battle.BattleId == revenged; });
    // The avenged battle may be absent from the list; then only the new battle is added.
    if (found != cache_.end()) {
        found->ClearMatchToken();
    }
}

void PvpVengeanceService::OnRevengeStatusChanged(const Net::NetArenaBattleRevengeStatusChangedResponse& change) {
    const auto found = std::find_if(cache_.begin(), cache_.end(), [&](const Net::PvpArenaHistoryBattle& battle) {
        return battle.BattleId == change.BattleId;
    });
    if (found != cache_.end()) {
        found->SetRevengeStatus(static_cast<Net::RevengeStatus>(change.RevengeStatus));
    }
    // Published even when the battle is not in the list.
    ServiceBus::Instance().Publish(EventPvpVengeanceChanged());
}

PvpArenaDefenceRequestManager::PvpArenaDefenceRequestManager(std::shared_ptr<Net::ServerRequestManager> api)
    : api_(std::move(api)) {}
PvpArenaDefenceRequestManager::~PvpArenaDefenceRequestManager() = default;

void PvpArenaDefenceRequestManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

// Needs Initialize first, which sets locator_. Without constants the interval is 0, and without a
// timer service nothing is registered.
void PvpArenaDefenceRequestManager::InitializeSystem() {
    const auto* constants = locator_->GetInstance<Model::Configs::IConfigManager>()->PvpConstants();
    const auto interval = static_cast<float>(constants != nullptr ? constants->RequestArenaDefenceAtPeriodInSec() : 0);
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(interval, [this] { UpdateTimer(); }, -1, TimerId, false);
    }
}

}  // namespace Client::Arena
