/*
 * Serves slices of one shared opponent list and asks the server again when it has run out.
 * RequestOpponents checks the season, then joins the pending answer or starts a new one through
 * RunInto, and FillResults cuts out the caller's part. The deadline requestCd_ does two jobs: it
 * says how long an answer stays usable and how long a new request must hold back. The bus handlers
 * zero it to force a fresh list.
 */
#include "client/features/arena/PvpMatchmakingManager.h"

#include <exception>

#include "client/core/BusEavesdropper.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/features/arena/ArenaRequest.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "platform/time/Time.h"

namespace Client::Arena {

PvpMatchmakingManager::PvpMatchmakingManager(std::shared_ptr<Net::ServerRequestManager> api,
                                             std::shared_ptr<PvpSeasonManager> seasons)
    : api_(std::move(api)), seasons_(std::move(seasons)) {}

PvpMatchmakingManager::~PvpMatchmakingManager() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetArenaOpponentsInvalidate>(this, &PvpMatchmakingManager::OnNetArenaOpponentsInvalidate);
    bus.Unsubscribe<Net::NetPrepareBattleFailed>(this, &PvpMatchmakingManager::OnNetPrepareBattleFailed);
}

void PvpMatchmakingManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    clock_ = serviceLocator.GetInstance<CloudTimeManager>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetArenaOpponentsInvalidate>(this, &PvpMatchmakingManager::OnNetArenaOpponentsInvalidate);
    bus.Subscribe<Net::NetPrepareBattleFailed>(this, &PvpMatchmakingManager::OnNetPrepareBattleFailed);
}

// Counts from start-up, so changes to the device's date do not move the deadlines.
double PvpMatchmakingManager::Now() { return Platform::Time::RealtimeSinceStartupAsDouble(); }

Tasks::Task<bool> PvpMatchmakingManager::RequestOpponents(int32_t offset, int32_t limit,
                                                          std::vector<Opponent>* result, bool isQuickMatch) {
    // Read before anything is awaited.
    const double cd = requestCd_ - Now();
    const Net::NetGetSeasonInfoResult season = co_await seasons_->GetSeasonAsync();
    if (season.SeasonNumber != cacheSeason_) {
        // The old season's expiry must not hold back the new season's first request.
        pending_.reset();
        requestCd_ = 0.0;
    }
    cacheSeason_ = season.SeasonNumber;
    // A new request starts once the deadline has passed, or at once if the last one failed or none
    // exists. In the failed case RunServerRequestAsync still sits out the rest of the cool-down.
    if (cd < 0.0 || !pending_ || pending_->GetTask().IsFaulted() || pending_->GetTask().IsCanceled()) {
        pending_.emplace();
        static_cast<void>(RunInto(*pending_, isQuickMatch));
    }
    // A local copy of the task, since pending_ may be reset or replaced while this caller waits.
    const auto task = pending_->GetTask();
    const OpponentsAnswer answer = co_await task;
    if (answer.first) {
        FillResults(offset, limit, result, answer.second);
    }
    co_return answer.first;
}

// Takes the completion source by value, so callers already waiting get their answer even if
// pending_ has been replaced meanwhile. Exceptions go into the source because nobody awaits this
// task itself.
Tasks::Task<void> PvpMatchmakingManager::RunInto(Tasks::TaskCompletionSource<OpponentsAnswer> pending,
                                                 bool isQuickMatch) {
    try {
        OpponentsAnswer answer = co_await RunServerRequestAsync(isQuickMatch);
        pending.TrySetResult(std::move(answer));
    } catch (...) {
        pending.TrySetException(std::current_exception());
    }
}

Tasks::Task<OpponentsAnswer> PvpMatchmakingManager::RunServerRequestAsync(bool isQuickMatch) {
    const double now = Now();
    const double wait = requestCd_ - now;
    // After a failure at second 10 the deadline is 12, so a retry at 10.5 waits 1.5 seconds before
    // asking.
    if (wait > 0.0) {
        Tasks::CancellationToken none;
        co_await Tasks::TaskScheduler::Main().Delay(wait, Tasks::DelayClock::RealTime, std::move(none));
    }
    // Set before the request goes out, so a failure leaves a cool-down behind; a good answer
    // replaces it with the list's own expiry.
    requestCd_ = now + CacheErrorDurationSeconds;
    // The listeners must exist before the request is sent, or an answer arriving during the await
    // would be missed.
    BusEavesdropper<Net::NetGetOpponentsResult> opponents;
    BusEavesdropper<Net::NetPrepareBattleResult> prepared;
    BusEavesdropper<Net::NetGetOpponentsFailed> failed;
    std::vector<Net::NetRequest> requests;
    requests.emplace_back(Net::NetGetOpponents{isQuickMatch});
    co_await api_->RequestAsync(std::move(requests));
    if (opponents.IsValid()) {
        // ExpiredAt is the server's Unix time: a local deadline keeps what is left of it.
        requestCd_ = Now() + static_cast<double>(opponents.Result().ExpiredAt - clock_->NotRewoundTimestamp());
        co_return OpponentsAnswer{true, opponents.Result()};
    }
    if (prepared.IsValid()) {
        // The server prepared a battle instead of sending a list. Moving the deadline back to the
        // start of this run makes the next call ask again rather than reuse this empty answer.
        requestCd_ = now;
        co_return OpponentsAnswer{false, Net::NetGetOpponentsResult{}};
    }
    if (failed.IsValid()) {
        // The error reaches the waiting callers through RunInto and leaves the pending task
        // faulted, so the next call starts over.
        std::rethrow_exception(MakeFailedResponse(failed.Result().Error, failed.Result().ErrorCode));
    }
    throw Ember::Exception("No events after NetGetOpponents");
}

void PvpMatchmakingManager::FillResults(int32_t offset, int32_t limit, std::vector<Opponent>* result,
                                        const Net::NetGetOpponentsResult& answer) {
    if (result == nullptr || !answer.Opponents.has_value() || answer.Opponents->empty()) {
        return;
    }
    const auto& list = *answer.Opponents;
    const auto count = static_cast<int64_t>(list.size());
    for (int32_t i = 0; i < limit; ++i) {
        // With five opponents, offset 3 and limit 4 pick indices 3, 4, 0 and 1; a limit above five
        // repeats opponents. The sum is 64-bit so that a large offset cannot overflow.
        result->push_back(list[static_cast<size_t>((static_cast<int64_t>(offset) + i) % count)]);
    }
}

void PvpMatchmakingManager::OnNetArenaOpponentsInvalidate(const Net::NetArenaOpponentsInvalidate&) {
    requestCd_ = 0.0;
}

void PvpMatchmakingManager::OnNetPrepareBattleFailed(const Net::NetPrepareBattleFailed& failure) {
    // Other preparation failures leave the current list in use.
    if (failure.NeedUpdateOpponentsList()) {
        requestCd_ = 0.0;
    }
}

}  // namespace Client::Arena
