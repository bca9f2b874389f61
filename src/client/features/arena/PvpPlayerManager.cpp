/*
 * Holds the player's arena profile in pending_, which is both the request in flight and the cached
 * answer. GetPlayerAsync checks a cached profile against the season from PvpSeasonManager and
 * sends a request when it has none for that season; the answer arrives over the service bus and
 * settles pending_. Later answers, battle results and formation changes go into the completed
 * holder, so callers that kept it see them.
 */
#include "client/features/arena/PvpPlayerManager.h"

#include <utility>

#include "client/core/ServiceBus.h"
#include "client/features/arena/ArenaRequest.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/MatchmakingRequests.h"

namespace Client::Arena {

using Info = Net::NetGetPlayerInfoResult;

PvpPlayerManager::PvpPlayerManager(std::shared_ptr<Net::ServerRequestManager> api,
                                   std::shared_ptr<PvpSeasonManager> seasons)
    : api_(std::move(api)), seasons_(std::move(seasons)) {}

PvpPlayerManager::~PvpPlayerManager() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Info>(this, &PvpPlayerManager::OnNetGetPlayerInfoResult);
    bus.Unsubscribe<Net::NetFinishBattleResult>(this, &PvpPlayerManager::OnNetFinishBattleResult);
    bus.Unsubscribe<Net::NetSeasonUnavailable>(this, &PvpPlayerManager::OnNetSeasonUnavailable);
}

void PvpPlayerManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Info>(this, &PvpPlayerManager::OnNetGetPlayerInfoResult);
    bus.Subscribe<Net::NetFinishBattleResult>(this, &PvpPlayerManager::OnNetFinishBattleResult);
    bus.Subscribe<Net::NetSeasonUnavailable>(this, &PvpPlayerManager::OnNetSeasonUnavailable);
}

// Null stands for three cases alike: nothing requested, a request still open, and a request that
// failed.
PlayerInfoHolder PvpPlayerManager::CompletedHolder() const {
    if (pending_ && pending_->GetTask().IsCompletedSuccessfully()) {
        return pending_->GetTask().Result();
    }
    return nullptr;
}

Tasks::Task<PlayerInfoHolder> PvpPlayerManager::GetPlayerAsync() {
    if (IsOpen(pending_)) {
        // The task is copied out first, as pending_ may be replaced while this coroutine waits.
        const auto task = pending_->GetTask();
        co_return co_await task;
    }
    std::optional<int32_t> season;
    if (CompletedHolder() != nullptr) {
        const Net::NetGetSeasonInfoResult info = co_await seasons_->GetSeasonAsync();
        season = info.SeasonNumber;
        if (*season == cacheSeason_) {
            // Looked up again, because pending_ may have changed during the wait for the season.
            if (auto holder = CompletedHolder()) {
                co_return holder;
            }
        }
    }
    if (!season.has_value() || *season <= 0) {
        const Net::NetGetSeasonInfoResult info = co_await seasons_->GetSeasonAsync();
        season = info.SeasonNumber;
    }
    cacheSeason_ = *season;
    // Another caller may have sent the request while this one waited for the season.
    if (IsOpen(pending_)) {
        const auto task = pending_->GetTask();
        co_return co_await task;
    }
    pending_.emplace();
    // The handlers settle pending_ while this coroutine awaits source, so the two copies have to
    // share one task. The local copy also keeps this caller on its own request if pending_ is
    // replaced meanwhile.
    const auto source = *pending_;
    Net::NetRequest request = Net::NetGetPlayerInfo{};
    std::function<std::exception_ptr()> noAnswer = [] {
        return MakePlainFailure("No event GetPlayerInfoResult after GetPlayerInfo request");
    };
    co_await SendArenaRequest<Net::NetGetPlayerInfoFailed>(
        api_, std::move(request), source, std::move(noAnswer), ArenaSettleOrder::CallErrorFirst);
    co_return co_await source.GetTask();
}

void PvpPlayerManager::UpdateFormationHash(int32_t hash) {
    if (auto holder = CompletedHolder()) {
        Info copy = holder->Data();
        copy.FormationHash = hash;
        holder->SetData(std::move(copy));
    }
}

// An open request gets its holder here. After a failed one a fresh, already settled source takes
// its place, since a task completes only once. After a success the existing holder is refreshed,
// not replaced. An answer that comes before any request is dropped.
void PvpPlayerManager::OnNetGetPlayerInfoResult(const Info& info) {
    if (!pending_) {
        return;
    }
    const auto task = pending_->GetTask();
    if (!task.IsCompleted()) {
        pending_->TrySetResult(std::make_shared<DataNotifier<Info>>(info));
    } else if (!task.IsCompletedSuccessfully()) {
        pending_.emplace();
        pending_->TrySetResult(std::make_shared<DataNotifier<Info>>(info));
    } else {
        task.Result()->SetData(info);
    }
}

void PvpPlayerManager::OnNetFinishBattleResult(const Net::NetFinishBattleResult& finish) {
    // Only the points change; the copy carries over the rest of the profile. Without a completed
    // profile the result is ignored.
    if (auto holder = CompletedHolder()) {
        Info copy = holder->Data();
        copy.Points = finish.UserPoints;
        holder->SetData(std::move(copy));
    }
}

void PvpPlayerManager::OnNetSeasonUnavailable(const Net::NetSeasonUnavailable&) { FailUnavailable(pending_); }

}  // namespace Client::Arena
