/*
 * Keeps tables, points and places per race and refreshes them from the server when they are stale.
 * An answer arrives as a bus event, which AskOne catches and matches to the race. Callers that
 * want the same table or place while a request is open share its result through a task completion
 * source, and then store the answer in the race's pair. The points events subscribed in Initialize
 * work beside this, changing the player's points and making the place stale. Initialize must come
 * first, as it supplies the request manager and the source of the player id.
 */
#include "client/features/races/RaceLeaderboardServiceClient.h"

#include <algorithm>

#include "client/core/BusEavesdropper.h"
#include "client/core/ServiceBus.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "platform/time/Time.h"

namespace Client::Races {
namespace {

float Now() { return Platform::Time::RealtimeSinceStartup(); }

// Tells whether a place request can be shared. A new one is needed only when none is stored or the
// stored one failed or was cancelled.
bool IsOpenOrSucceeded(const std::optional<Tasks::TaskCompletionSource<RacePlaceAnswer>>& pending) {
    if (!pending) return false;
    const auto task = pending->GetTask();
    return !task.IsFaulted() && !task.IsCanceled();
}

// The request's outcome goes into the shared result, never straight to a caller.
template <typename T>
Tasks::Task<void> Feed(Tasks::Task<T> request, Tasks::TaskCompletionSource<T> into) {
    try {
        T value = co_await request;
        into.TrySetResult(std::move(value));
    } catch (...) {
        // A failure is stored as well, so callers waiting on the shared result are released with
        // the exception instead of waiting on.
        into.TrySetException(std::current_exception());
    }
}

// Sends one request and takes the last answer of TResponse that names the race.
template <typename TResponse>
Tasks::Task<TResponse> AskOne(std::shared_ptr<Net::GameServerRequestManager> requests, Net::NetRequest request,
                              std::string raceId, std::string requestName) {
    // Disposed on every path, also when the call throws.
    auto answers = std::make_unique<BusEavesdropperList<TResponse>>();
    std::vector<Net::NetRequest> batch;
    batch.emplace_back(std::move(request));
    try {
        co_await requests->RequestAsync(std::move(batch));
    } catch (...) {
        answers->Dispose();
        throw;
    }
    answers->Dispose();
    const auto& caught = answers->Result();
    // The search runs from the end so that the newest answer wins: of answers for races A, B, A
    // the third is taken for A. Answers for other races are passed over, because requests for
    // several races may be open at once.
    const auto match = std::find_if(caught.rbegin(), caught.rend(),
                                    [&raceId](const TResponse& answer) { return answer.RaceId == raceId; });
    if (match == caught.rend()) throw NoServerResponseException("No events after " + requestName);
    co_return *match;
}

}  // namespace

// ---- one table

RaceLeaderboard::RaceLeaderboard() = default;
RaceLeaderboard::~RaceLeaderboard() = default;

// Replaces whatever was pending, so GetLeaderboard tests IsTaskCompletionEmpty first. Replacing an
// open result would strand its waiters, as SetResult and TrySetException reach only the newest
// one.
void RaceLeaderboard::CreateTaskCompletionSource() { pending_.emplace(); }

bool RaceLeaderboard::IsTaskCompletionEmpty() const {
    if (!pending_) return true;
    const auto task = pending_->GetTask();
    return task.IsFaulted() || task.IsCanceled();
}

void RaceLeaderboard::SetResult(RaceLeaderboardAnswer result) {
    if (pending_) pending_->TrySetResult(std::move(result));
}

void RaceLeaderboard::TrySetException(std::exception_ptr failure) {
    if (pending_) pending_->TrySetException(std::move(failure));
}

Tasks::Task<RaceLeaderboardAnswer> RaceLeaderboard::GetResultAsync() const {
    // With nothing pending the flag in the answer is false, which GetLeaderboard takes as nothing
    // to store.
    if (!pending_) co_return RaceLeaderboardAnswer{};
    // The local task stays usable when RefreshCache drops pending_ during the wait.
    const auto task = pending_->GetTask();
    co_return co_await task;
}

void RaceLeaderboard::RefreshCache(const RaceEntries& entries, float expireTs) {
    innerList_ = entries;
    // A succeeded result does not count as empty, so without this reset later calls would share
    // the old answer and never send a new request.
    pending_.reset();
    CacheExpireTs = expireTs;
}

// ---- both tables of a race

RaceLeaderboardPair::RaceLeaderboardPair(std::string playerId) : playerId_(std::move(playerId)) {}
RaceLeaderboardPair::~RaceLeaderboardPair() = default;

std::vector<std::string> RaceLeaderboardPair::GetUserIds(bool isGlobal) {
    std::vector<std::string> ids;
    // An entry without an id still adds a string, so positions here match those in the table.
    for (const auto& entry : GetLeaderboard(isGlobal).Entries()) ids.push_back(entry.UserId.value_or(""));
    return ids;
}

RaceEntries RaceLeaderboardPair::GetLeaderboardEntries(bool isGlobal) {
    // Works on a copy: the stored table keeps the points the server listed. If it lists a user
    // with 40 and the map holds 55, the copy shows 55; a user missing from the map keeps the
    // listed value.
    RaceEntries entries = GetLeaderboard(isGlobal).Entries();
    for (auto& entry : entries) {
        if (!entry.UserId) continue;
        if (const auto found = userPoints_.find(*entry.UserId); found != userPoints_.end()) entry.Points = found->second;
    }
    return entries;
}

Net::RaceLeaderboardUserEntry RaceLeaderboardPair::GetPlayerEntry(const std::string& userId, bool isGlobal) {
    for (const auto& entry : GetLeaderboard(isGlobal).Entries()) {
        if (entry.UserId == userId) return entry;
    }
    return {};
}

int32_t RaceLeaderboardPair::GetPlayerPoints(const std::string& userId) const {
    // The player's own total is 0 until a points response arrives, whatever the tables list.
    if (userId == playerId_) return playerPoints_;
    const auto found = userPoints_.find(userId);
    return found != userPoints_.end() ? found->second : 0;
}

void RaceLeaderboardPair::SetPlayerPoints(const std::string& userId, int32_t points) {
    // The player's points live in two places that must change together: the map feeds
    // GetLeaderboardEntries and the ranking, the field feeds GetPlayerPoints.
    userPoints_[userId] = points;
    if (userId == playerId_) playerPoints_ = points;
}

void RaceLeaderboardPair::AddPlayerPoints(const std::string& userId, int32_t points) {
    // A user not yet in the map starts from 0, so adding 5 and then 3 gives 8.
    userPoints_[userId] += points;
    if (userId == playerId_) playerPoints_ += points;
}

void RaceLeaderboardPair::RefreshUserPoints(const RaceEntries& entries) {
    for (const auto& entry : entries) {
        const std::string userId = entry.UserId.value_or("");
        // Writing the player's listed points here would also put the map out of step with
        // playerPoints_.
        if (userId != playerId_) userPoints_[userId] = entry.Points;
    }
}

int32_t RaceLeaderboardPair::CalculatePlayerPlace(const std::string& userId, bool isGlobal) {
    if (isGlobal && userOwnPlaceGlobal_ != -1) return userOwnPlaceGlobal_;
    RaceEntries entries = GetLeaderboardEntries(isGlobal);
    // Ranks by the latest known points, not the server's order. The stable sort keeps that order
    // among equals and gives them separate places: A 10, B 30, C 30 becomes B 1, C 2, A 3.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.Points > b.Points; });
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].UserId == userId) {
            // An empty id stands for no user, so it gets no place even when an entry matches it.
            return entries[i].UserId->empty() ? -1 : static_cast<int32_t>(i) + 1;
        }
    }
    return -1;
}

// Makes the next unforced GetLeaderboard calls ask again. The freshness time of the global place
// is separate and stays as it is.
void RaceLeaderboardPair::ResetCacheTs() {
    local_.ResetCacheTs();
    global_.ResetCacheTs();
}

// ---- the service

RaceLeaderboardServiceClient::RaceLeaderboardServiceClient() = default;

RaceLeaderboardServiceClient::~RaceLeaderboardServiceClient() {
    // Undoes the subscriptions from Initialize, so that the bus does not call a destroyed service.
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetRacePointsResponse>(this, &RaceLeaderboardServiceClient::OnNetRaceMyPointsResponse);
    bus.Unsubscribe<Net::NetRacePointsIncrementResponse>(
        this, &RaceLeaderboardServiceClient::OnNetRaceMyPointsIncrementResponse);
}

void RaceLeaderboardServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    requests_ = locator.GetInstance<Net::GameServerRequestManager>();
    auth_ = locator.GetInstance<Net::AuthInfoManager>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetRacePointsResponse>(this, &RaceLeaderboardServiceClient::OnNetRaceMyPointsResponse);
    bus.Subscribe<Net::NetRacePointsIncrementResponse>(this,
                                                       &RaceLeaderboardServiceClient::OnNetRaceMyPointsIncrementResponse);
}

const std::string& RaceLeaderboardServiceClient::PlayerId() const { return auth_->UserId(); }

RaceLeaderboardPair& RaceLeaderboardServiceClient::GetRaceLeaderboardPair(const std::string& raceId) {
    // A new key starts with a null pointer, filled at once. Pairs are never erased and sit behind
    // unique_ptr, so references to them stay valid across awaits and when other races are added,
    // for as long as the service lives.
    auto& pair = raceLeaderboardPairs_[raceId];
    if (pair == nullptr) pair = std::make_unique<RaceLeaderboardPair>(PlayerId());
    return *pair;
}

int32_t RaceLeaderboardServiceClient::GetPlayerPoints(const std::string& raceId) {
    return GetRaceLeaderboardPair(raceId).GetPlayerPoints(PlayerId());
}

Tasks::Task<RaceLeaderboardPair*> RaceLeaderboardServiceClient::GetLeaderboard(std::string raceId, int32_t groupIndex,
                                                                              bool isGlobal, bool isForce) {
    RaceLeaderboardPair& pair = GetRaceLeaderboardPair(raceId);
    RaceLeaderboard& board = pair.GetLeaderboard(isGlobal);
    // A table stored at second 100 expires at 400: a call at 399 gets the cache, one at 400 goes
    // on to ask.
    if (!isForce && board.CacheExpireTs > Now()) co_return &pair;
    // A forced call also joins a request that is already open instead of sending a second one.
    const bool ask = board.IsTaskCompletionEmpty();
    if (ask) board.CreateTaskCompletionSource();
    // Taken before the request: a sharer's refresh drops the board's pending result.
    auto waiting = board.GetResultAsync();
    if (ask) {
        auto request = isGlobal ? GetLeaderboardGlobal(raceId) : GetLeaderboardLocal(raceId, groupIndex);
        try {
            RaceLeaderboardAnswer answer = co_await request;
            board.SetResult(std::move(answer));
        } catch (...) {
            // Stored rather than rethrown: the await below raises it for this caller just as for
            // the sharers.
            board.TrySetException(std::current_exception());
        }
    }
    const auto result = co_await waiting;
    // Sharers run this step too, each with the same answer.
    if (result.first) {
        board.RefreshCache(result.second, Now() + CacheDurationSeconds);
        pair.RefreshUserPoints(result.second);
        // New points can move the player, so the next GetPlayerPlaceGlobal call asks again.
        pair.CacheTsPlayerPlaceGlobal = -1;
    }
    co_return &pair;
}

Tasks::Task<RaceLeaderboardAnswer> RaceLeaderboardServiceClient::GetLeaderboardGlobal(std::string raceId) {
    Net::NetRaceGetLeaderboardGlobal request;
    request.RaceId = raceId;
    Net::NetRequest netRequest(request);
    std::string requestName = "NetRaceGetLeaderboardGlobal";
    const auto answer = co_await AskOne<Net::NetRaceLeaderboardGlobalResponse>(
        requests_, std::move(netRequest), raceId, std::move(requestName));
    // A response without a table counts as a success with no entries, so it is cached for the full
    // duration like any other.
    co_return RaceLeaderboardAnswer{true, answer.Leaderboard.value_or(RaceEntries{})};
}

Tasks::Task<RaceLeaderboardAnswer> RaceLeaderboardServiceClient::GetLeaderboardLocal(std::string raceId,
                                                                                    int32_t groupIndex) {
    Net::NetRaceGetLeaderboardLocal request;
    request.RaceId = raceId;
    request.GroupIndex = groupIndex;
    Net::NetRequest netRequest(request);
    std::string requestName = "NetRaceGetLeaderboardLocal";
    const auto answer = co_await AskOne<Net::NetRaceLeaderboardLocalResponse>(
        requests_, std::move(netRequest), raceId, std::move(requestName));
    co_return RaceLeaderboardAnswer{true, answer.Leaderboard.value_or(RaceEntries{})};
}

// Sends a request on each call; the caching and sharing are in GetPlayerPlaceGlobal.
Tasks::Task<RacePlaceAnswer> RaceLeaderboardServiceClient::GetPlayerGlobalPlace(std::string raceId) {
    Net::NetRaceGetGlobalPlace request;
    request.RaceId = raceId;
    Net::NetRequest netRequest(request);
    std::string requestName = "NetRaceGetGlobalPlace";
    const auto answer = co_await AskOne<Net::NetRaceGlobalPlaceResponse>(requests_, std::move(netRequest),
                                                                         raceId, std::move(requestName));
    co_return RacePlaceAnswer{true, answer};
}

Tasks::Task<int32_t> RaceLeaderboardServiceClient::GetPlayerPlaceGlobal(std::string raceId, bool isForce) {
    RaceLeaderboardPair& pair = GetRaceLeaderboardPair(raceId);
    if (!isForce && pair.CacheTsPlayerPlaceGlobal > Now()) {
        if (pair.GetPlayerPlace() >= 0) co_return pair.GetPlayerPlace();
        // The stored place is negative here, so a place is worked out from the cached global
        // table. If the player is not found there, the code goes on to ask the server despite the
        // fresh time.
        const int32_t calculated = pair.CalculatePlayerPlace(PlayerId(), true);
        if (calculated >= 0) co_return calculated;
    }
    const bool ask = !IsOpenOrSucceeded(pair.PlacePending);
    if (ask) pair.PlacePending.emplace();
    // Held here: a sharer that ends first drops the pair's pending result.
    const auto pending = *pair.PlacePending;
    if (ask) {
        Tasks::Task<RacePlaceAnswer> place = GetPlayerGlobalPlace(raceId);
        // Feed turns a failure into the shared result, so the asker too meets it at the await
        // below, and the cache stays unchanged.
        co_await Feed(std::move(place), pending);
    }
    const auto result = co_await pending.GetTask();
    if (result.first) {
        pair.SetPlayerPlace(result.second.Place);
        // A succeeded result would otherwise be shared by later calls too, and the place would
        // never be asked for again.
        pair.PlacePending.reset();
        pair.CacheTsPlayerPlaceGlobal = Now() + CacheDurationSeconds;
    }
    co_return result.second.Place;
}

void RaceLeaderboardServiceClient::ResetCacheTs() {
    for (auto& [raceId, pair] : raceLeaderboardPairs_) pair->ResetCacheTs();
}

void RaceLeaderboardServiceClient::OnNetRaceMyPointsResponse(const Net::NetRacePointsResponse& response) {
    auto& pair = GetRaceLeaderboardPair(response.RaceId.value_or(""));
    // This response carries the total and replaces the old one, while the increment response is
    // added: a total of 120 followed by an increment of 15 gives 135. The pair is created if the
    // race has not been used yet.
    pair.SetPlayerPoints(PlayerId(), response.Points);
    pair.CacheTsPlayerPlaceGlobal = -1;
}

void RaceLeaderboardServiceClient::OnNetRaceMyPointsIncrementResponse(
    const Net::NetRacePointsIncrementResponse& response) {
    auto& pair = GetRaceLeaderboardPair(response.RaceId.value_or(""));
    pair.AddPlayerPoints(PlayerId(), response.Points);
    // A time of -1 lies before any current time, so the next place lookup goes to the server.
    pair.CacheTsPlayerPlaceGlobal = -1;
}

}  // namespace Client::Races
