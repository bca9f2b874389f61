/*
 * Turns the server's arena table answers into leaderboards, through one table class and one
 * manager for each kind of table. A manager first awaits the season, drops its cache if the season
 * number changed, then joins a cached answer or sends a request and waits. The answer arrives
 * apart from the call, on the service bus, where the handler settles the completion source stored
 * under the same region text. Copies of a completion source share one outcome, which is how the
 * handler's copy wakes the waiting callers. Initialize has to run first, since it subscribes the
 * handlers.
 */
#include "client/features/arena/PvpServerLeaderboards.h"

#include <algorithm>

#include "client/core/ServiceBus.h"
#include "client/features/arena/ArenaRequest.h"
#include "client/features/arena/PvpOpponentsManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "platform/time/Time.h"

namespace Client::Arena {
namespace {

// True only for a source that ended in an error or a cancellation. One still running counts as not
// failed, so a second caller joins it instead of sending another request.
template <typename TSource>
bool HasFailed(const TSource& source) {
    const auto task = source.GetTask();
    return task.IsFaulted() || task.IsCanceled();
}

// The 1-based index of the first row whose points do not exceed points; -1 below every row.
template <typename TRows>
int32_t PlaceAmong(const TRows& rows, int32_t points) {
    // Relies on rows standing in descending order of points; nothing here sorts them. With rows of
    // 300, 200, 200 and 100, 200 points give place 2, ahead of the equal rows, and 50 points give
    // -1.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].second.Points <= points) return static_cast<int32_t>(i) + 1;
    }
    return -1;
}

}  // namespace

// ---- the regional or world table

PvpGlobalLeaderboard::PvpGlobalLeaderboard(std::shared_ptr<PvpOpponentsManager> opponents,
                                           const std::string& playerId, const Net::NetGetLeaderboardResult& answer)
    : opponents_(std::move(opponents)) {
    if (!answer.Leaders) return;
    for (const auto& entry : *answer.Leaders) {
        const std::string userId = entry.UserId.value_or("");
        // Skipped before the place is counted, so for the entries A, player, B the rows are A at
        // place 1 and B at place 2.
        if (userId == playerId) continue;
        PvpLeaderBoardItemDto row;
        row.Points = entry.Points;
        row.Place = static_cast<int32_t>(rows_.size()) + 1;
        FillDetails(userId, row);
        rows_.emplace_back(userId, std::move(row));
    }
}

PvpGlobalLeaderboard::~PvpGlobalLeaderboard() = default;

void PvpGlobalLeaderboard::FillDetails(const std::string& userId, PvpLeaderBoardItemDto& row) const {
    OpponentInfo info;
    // Unknown details leave the row as it was, so anything filled in earlier stays.
    if (opponents_ == nullptr || !opponents_->TryGetOpponentInfo(userId, info)) return;
    row.AvatarId = info.Avatar;
    row.Name = info.Nickname;
    row.Power = info.Power;
}

int32_t PvpGlobalLeaderboard::GetPlaceForRating(int32_t points) { return PlaceAmong(rows_, points); }

PvpLeaderBoardItemDto& PvpGlobalLeaderboard::GetItem(int32_t rowIndex) {
    // at() throws std::out_of_range for a bad index, a negative one included, because the cast
    // makes it huge.
    auto& [userId, row] = rows_.at(static_cast<size_t>(rowIndex));
    // Looked up again on each call, because details asked for by Prewarm can arrive after the
    // table was built.
    FillDetails(userId, row);
    return row;
}

void PvpGlobalLeaderboard::Prewarm(int32_t startIndex, int32_t count) {
    prefetch_.clear();
    // Nothing is queued while a details request runs: the list stays empty and these rows are
    // asked for only if Prewarm is called again.
    if (opponents_ == nullptr || opponents_->IsServerBusy()) return;
    const int32_t total = TotalCount();
    // Clamps the start into the table. With 10 rows, start 8 and count 5 ask for rows 8 and 9, and
    // start 50 asks for row 9. An empty table gives first 0 and end 0, so the loop adds nothing.
    const int32_t first = std::max(0, std::min(startIndex, total - 1));
    // Summed in 64 bits, since a start plus a very large count could overflow int32_t.
    const int64_t end = std::min<int64_t>(total, int64_t{first} + std::max(0, count));
    for (int64_t i = first; i < end; ++i) prefetch_.push_back(rows_[static_cast<size_t>(i)].first);
    opponents_->Request(prefetch_);
}

// ---- the last season's final table

PvpLastSeasonLeaderboard::PvpLastSeasonLeaderboard(const std::string& playerId,
                                                   const Net::NetGetSeasonLeaderboardResult& answer) {
    if (!answer.Leaders) return;
    for (const auto& entry : *answer.Leaders) {
        PvpLeaderBoardItemDto row;
        row.Points = entry.Points;
        // Counts every entry, the player's too, so places follow the order of the answer without
        // gaps.
        row.Place = static_cast<int32_t>(rows_.size()) + 1;
        row.AvatarId = entry.Avatar;
        row.Name = entry.Nickname;
        row.Power = entry.Power;
        const std::string userId = entry.UserId.value_or("");
        row.IsPlayer = userId == playerId;
        rows_.emplace_back(userId, std::move(row));
    }
}

PvpLastSeasonLeaderboard::~PvpLastSeasonLeaderboard() = default;

int32_t PvpLastSeasonLeaderboard::GetPlaceForRating(int32_t points) { return PlaceAmong(rows_, points); }

PvpLeaderBoardItemDto& PvpLastSeasonLeaderboard::GetItem(int32_t rowIndex) {
    return rows_.at(static_cast<size_t>(rowIndex)).second;
}

// ---- the regional or world manager

PvpGlobalLeaderboardManager::PvpGlobalLeaderboardManager(std::shared_ptr<Net::ServerRequestManager> api,
                                                         std::shared_ptr<PvpOpponentsManager> opponents,
                                                         std::shared_ptr<Net::AuthInfoManager> auth,
                                                         std::shared_ptr<PvpSeasonManager> seasons)
    : api_(std::move(api)), opponents_(std::move(opponents)), auth_(std::move(auth)), seasons_(std::move(seasons)) {}

PvpGlobalLeaderboardManager::~PvpGlobalLeaderboardManager() {
    // The bus was given a raw pointer to this object, so the subscription has to end before the
    // object does.
    ServiceBus::Instance().Unsubscribe<Net::NetGetLeaderboardResult>(
        this, &PvpGlobalLeaderboardManager::OnNetGetLeaderboardResult);
}

void PvpGlobalLeaderboardManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    ServiceBus::Instance().Subscribe<Net::NetGetLeaderboardResult>(
        this, &PvpGlobalLeaderboardManager::OnNetGetLeaderboardResult);
}

// Makes a fresh table per call, so a caller writing through GetItem's reference changes neither
// the cached answer nor another caller's table.
std::shared_ptr<ILeaderboard> PvpGlobalLeaderboardManager::Build(const Net::NetGetLeaderboardResult& answer) const {
    return std::make_shared<PvpGlobalLeaderboard>(opponents_, auth_->UserId(), answer);
}

Tasks::Task<std::shared_ptr<ILeaderboard>> PvpGlobalLeaderboardManager::GetLeaderboardAsync(std::string region) {
    const auto season = co_await seasons_->GetSeasonAsync();
    // The number starts at -1, so the first call also clears, dropping answers that the handler
    // stored before any season was known.
    if (season.SeasonNumber != cacheSeason_) {
        cacheSeason_ = season.SeasonNumber;
        cache_.clear();
    }
    const float now = Platform::Time::RealtimeSinceStartup();
    // Age counts from when the entry was made, not from when its answer came. An entry made at 100
    // s serves calls until just before 160 s; at 160 s a new request replaces it.
    if (const auto found = cache_.find(region);
        found != cache_.end() && now - found->second.UpdatedAt < CacheDuration &&
        !HasFailed(found->second.CompletionSource)) {
        // Taken out before waiting: while this coroutine is suspended the map may be cleared or
        // the entry replaced, and found would then dangle.
        const auto task = found->second.CompletionSource.GetTask();
        const auto answer = co_await task;
        co_return Build(answer);
    }
    Entry entry{{}, now};
    // One copy stays here and the other goes into the map. The entry must be in the map before the
    // request is sent, or the handler would not find a source to settle.
    const auto source = entry.CompletionSource;
    cache_.insert_or_assign(region, std::move(entry));
    Net::NetGetLeaderboard request;
    request.Region = region;
    Net::NetRequest netRequest(request);
    std::function<std::exception_ptr()> noAnswer = [region] {
        return std::make_exception_ptr(
            NoServerResponseException("No event GetLeaderboardResult for region " + region));
    };
    co_await SendArenaRequest<Net::NetGetLeaderBoardFailed>(
        api_, std::move(netRequest), source, std::move(noAnswer), ArenaSettleOrder::CallErrorFirst);
    // An error in the source is thrown to the caller here. The failed entry stays in the map until
    // the next call for the region sees it through HasFailed and asks again.
    const auto answer = co_await source.GetTask();
    co_return Build(answer);
}

// Settles the waiting entry for the region, or stores the answer as a new, completed entry when
// none is waiting. A missing region counts as the empty text. An answer that finds a completed
// entry replaces it and starts its minute afresh.
void PvpGlobalLeaderboardManager::OnNetGetLeaderboardResult(const Net::NetGetLeaderboardResult& answer) {
    const std::string region = answer.Region.value_or("");
    if (const auto found = cache_.find(region);
        found != cache_.end() && !found->second.CompletionSource.GetTask().IsCompleted()) {
        found->second.CompletionSource.TrySetResult(answer);
        return;
    }
    Entry entry{{}, Platform::Time::RealtimeSinceStartup()};
    entry.CompletionSource.TrySetResult(answer);
    cache_.insert_or_assign(region, std::move(entry));
}

// ---- the last season's manager

PvpLastSeasonLeaderboardManager::PvpLastSeasonLeaderboardManager(std::shared_ptr<Net::ServerRequestManager> api,
                                                                 std::shared_ptr<Net::AuthInfoManager> auth,
                                                                 std::shared_ptr<PvpSeasonManager> seasons)
    : api_(std::move(api)), auth_(std::move(auth)), seasons_(std::move(seasons)) {}

PvpLastSeasonLeaderboardManager::~PvpLastSeasonLeaderboardManager() {
    ServiceBus::Instance().Unsubscribe<Net::NetGetSeasonLeaderboardResult>(
        this, &PvpLastSeasonLeaderboardManager::OnNetGetSeasonLeaderboardResult);
}

void PvpLastSeasonLeaderboardManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    ServiceBus::Instance().Subscribe<Net::NetGetSeasonLeaderboardResult>(
        this, &PvpLastSeasonLeaderboardManager::OnNetGetSeasonLeaderboardResult);
}

Tasks::Task<std::shared_ptr<ILeaderboard>> PvpLastSeasonLeaderboardManager::GetLeaderboardAsync(std::string region) {
    const auto season = co_await seasons_->GetSeasonAsync();
    if (season.SeasonNumber != cacheSeason_) {
        cacheSeason_ = season.SeasonNumber;
        cache_.clear();
    }
    // No age is checked, unlike in the regional manager: an answer serves until the season number
    // changes, and only a failed one is asked for again.
    if (const auto found = cache_.find(region); found != cache_.end() && !HasFailed(found->second)) {
        const auto task = found->second.GetTask();
        const auto answer = co_await task;
        co_return std::make_shared<PvpLastSeasonLeaderboard>(auth_->UserId(), answer);
    }
    const Source source;
    cache_.insert_or_assign(region, source);
    Net::NetGetSeasonLeaderboard request;
    request.Region = region;
    // The table wanted is that of the season before the current one: during season 7 it asks for
    // season 6.
    request.SeasonId = season.SeasonNumber - 1;
    request.Offset = 0;
    request.Limit = Limit;
    Net::NetRequest netRequest(request);
    std::function<std::exception_ptr()> noAnswer = [region] {
        return std::make_exception_ptr(
            NoServerResponseException("No event NetGetSeasonLeaderboardResult for region " + region));
    };
    co_await SendArenaRequest<Net::NetGetSeasonLeaderboardFailed>(
        api_, std::move(netRequest), source, std::move(noAnswer), ArenaSettleOrder::CallErrorFirst);
    const auto answer = co_await source.GetTask();
    co_return std::make_shared<PvpLastSeasonLeaderboard>(auth_->UserId(), answer);
}

// Works like the regional handler, but the stored entry carries no time because these answers do
// not age.
void PvpLastSeasonLeaderboardManager::OnNetGetSeasonLeaderboardResult(
    const Net::NetGetSeasonLeaderboardResult& answer) {
    const std::string region = answer.Region.value_or("");
    if (const auto found = cache_.find(region); found != cache_.end() && !found->second.GetTask().IsCompleted()) {
        found->second.TrySetResult(answer);
        return;
    }
    Source source;
    source.TrySetResult(answer);
    cache_.insert_or_assign(region, std::move(source));
}

}  // namespace Client::Arena
