/*
 * Answers season and league questions from one cached server reply, pending_. GetSeasonAsync is
 * the gate: it obtains the reply, records a changed season number in the device preferences,
 * publishes the expiry event and refuses a season whose end has passed. The FindLeague methods go
 * through it, while TryFindLeagueKeyNow reads the cached reply directly and does not wait. Replies
 * and failures come in over the service bus, and Initialize must run first, as it sets the clock
 * and the stored number.
 */
#include "client/features/arena/PvpSeasonManager.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/ArenaRequest.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "platform/DevicePreferences.h"

namespace Client::Arena {

namespace {

using Season = Net::NetGetSeasonInfoResult;

int32_t ReadStoredSeason() {
    const std::string text = Platform::Preferences::Current()->GetString(PvpSeasonManager::LastRequestedSeasonKey);
    int32_t value = -1;
    // The text counts only if all of it is a number in range: no text, 12x or an overflowing value
    // gives -1.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// Highest minimum first; equal minimums keep the server's order.
std::vector<LeagueEntry> Ladder(const Season& season) {
    std::vector<LeagueEntry> leagues = season.PvpLeagues.value_or(std::vector<LeagueEntry>{});
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const LeagueEntry& a, const LeagueEntry& b) { return a.MinPoints > b.MinPoints; });
    return leagues;
}

}  // namespace

PvpSeasonManager::PvpSeasonManager(std::shared_ptr<Net::ServerRequestManager> api) : api_(std::move(api)) {}

PvpSeasonManager::~PvpSeasonManager() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Season>(this, &PvpSeasonManager::OnNetGetSeasonInfoResult);
    bus.Unsubscribe<Net::NetGetSeasonInfoFailed>(this, &PvpSeasonManager::OnGetSeasonInfoFailed);
    bus.Unsubscribe<Net::NetSeasonUnavailable>(this, &PvpSeasonManager::OnNetSeasonUnavailable);
}

void PvpSeasonManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    clock_ = serviceLocator.GetInstance<CloudTimeManager>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Season>(this, &PvpSeasonManager::OnNetGetSeasonInfoResult);
    bus.Subscribe<Net::NetGetSeasonInfoFailed>(this, &PvpSeasonManager::OnGetSeasonInfoFailed);
    bus.Subscribe<Net::NetSeasonUnavailable>(this, &PvpSeasonManager::OnNetSeasonUnavailable);
    lastRequestedSeason_ = ReadStoredSeason();
}

Tasks::Task<Season> PvpSeasonManager::GetSeasonInternalAsync() {
    return RequestCached<Net::NetGetSeasonInfoFailed>(
        api_, pending_, Net::NetGetSeasonInfo{},
        [] { return MakePlainFailure("No NetGetSeasonInfoResult after request"); });
}

Tasks::Task<Season> PvpSeasonManager::GetSeasonAsync() {
    Season season = co_await GetSeasonInternalAsync();
    // The number is updated before the event goes out, so a listener that asks for the season
    // again finds no change. This comes before the end check, so a season that is already over is
    // still recorded and announced.
    if (season.SeasonNumber != lastRequestedSeason_) {
        lastRequestedSeason_ = season.SeasonNumber;
        Platform::Preferences::Current()->SetString(LastRequestedSeasonKey, std::to_string(lastRequestedSeason_));
        ServiceBus::Instance().Publish(EventPvpSeasonExpired(season.SeasonKey.value_or(""), season.SeasonNumber));
    }
    if (clock_->NotRewoundTimestamp() < season.EndAt) {
        co_return season;
    }
    // Drops the ended reply so that the next call does not get it again.
    pending_.reset();
    throw SeasonUnavailableException();
}

// The ladder runs from the highest minimum down, so the first match is the highest league reached.
// With minimums 0, 500 and 1000, 700 points skip 1000 and take 500; points below every minimum
// give false with a blank entry.
Tasks::Task<LeagueLookup> PvpSeasonManager::FindLeague(int32_t points) {
    const Season season = co_await GetSeasonAsync();
    for (const auto& league : Ladder(season)) {
        if (league.MinPoints <= points) {
            co_return LeagueLookup{true, league};
        }
    }
    co_return LeagueLookup{false, LeagueEntry{}};
}

Tasks::Task<LeagueLookup> PvpSeasonManager::FindLeague(std::string leagueId) {
    const Season season = co_await GetSeasonAsync();
    for (const auto& league : Ladder(season)) {
        // A league without a key matches no id, not even an empty one.
        if (league.PvpLeagueKey.has_value() && *league.PvpLeagueKey == leagueId) {
            co_return LeagueLookup{true, league};
        }
    }
    co_return LeagueLookup{false, LeagueEntry{}};
}

Tasks::Task<std::optional<std::string>> PvpSeasonManager::FindLeagueKey(int32_t points) {
    const LeagueLookup league = co_await FindLeague(points);
    // No value means that no league holds the points; an empty string means that the league found
    // has no key.
    if (!league.first) co_return std::nullopt;
    co_return league.second.PvpLeagueKey.value_or("");
}

// Finds the key as FindLeagueKey does, but without suspending or sending a request. False means
// the cached reply cannot answer, and key is untouched; true with key reset means no league holds
// the points.
bool PvpSeasonManager::TryFindLeagueKeyNow(int32_t points, std::optional<std::string>& key) {
    if (!pending_.has_value() || clock_ == nullptr) return false;
    const auto task = pending_->GetTask();
    if (task.Status() != Tasks::TaskStatus::RanToCompletion) return false;
    const Season& season = task.Result();
    // A season number that GetSeasonAsync has not recorded yet is refused, so its save and event
    // are not bypassed.
    if (season.SeasonNumber != lastRequestedSeason_ || clock_->NotRewoundTimestamp() >= season.EndAt) return false;
    // The ladder's first league not above points: the highest minimum, the server's first of equals.
    const LeagueEntry* found = nullptr;
    if (season.PvpLeagues.has_value()) {
        for (const auto& league : *season.PvpLeagues) {
            if (league.MinPoints <= points && (found == nullptr || league.MinPoints > found->MinPoints)) found = &league;
        }
    }
    if (found == nullptr) {
        key.reset();
    } else if (found->PvpLeagueKey.has_value()) {
        key = *found->PvpLeagueKey;
    } else {
        key.emplace();
    }
    return true;
}

void PvpSeasonManager::OnNetGetSeasonInfoResult(const Season& result) { TakeAnswer(pending_, result); }

// Only an open request can be failed; a failure that comes after a completed reply leaves that
// reply in place.
void PvpSeasonManager::OnGetSeasonInfoFailed(const Net::NetGetSeasonInfoFailed& failure) {
    if (IsOpen(pending_)) {
        pending_->TrySetException(MakeFailedResponse(failure.Error, failure.ErrorCode));
    }
}

void PvpSeasonManager::OnNetSeasonUnavailable(const Net::NetSeasonUnavailable&) { FailUnavailable(pending_); }

}  // namespace Client::Arena
