#pragma once
// The client's cache of the race tables: both tables of every race for five minutes, the
// latest points known of every listed user, the player's own points from the server's points
// responses, and the player's global place. Times are real seconds since start-up.

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/responses/RaceResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class AuthInfoManager;
class GameServerRequestManager;
}  // namespace Client::Net

namespace Client::Races {

using RaceEntries = std::vector<Net::RaceLeaderboardUserEntry>;
using RaceLeaderboardAnswer = std::pair<bool, RaceEntries>;
using RacePlaceAnswer = std::pair<bool, Net::NetRaceGlobalPlaceResponse>;

// One table of one race: its entries in the server's order and the request that refreshes it.
class RaceLeaderboard {
public:
    RaceLeaderboard();
    ~RaceLeaderboard();

    // Fresh while it lies ahead of now; 0 when made, -1 after a reset.
    float CacheExpireTs = 0;

    void CreateTaskCompletionSource();
    // True with no pending result or a failed one; false while pending and after success.
    bool IsTaskCompletionEmpty() const;
    void SetResult(RaceLeaderboardAnswer result);
    void TrySetException(std::exception_ptr failure);
    // Rethrows the pending result's failure.
    Tasks::Task<RaceLeaderboardAnswer> GetResultAsync() const;
    // Takes the entries, drops the pending result and sets the expiry.
    void RefreshCache(const RaceEntries& entries, float expireTs);
    void ResetCacheTs() { CacheExpireTs = -1; }

    const RaceEntries& Entries() const { return innerList_; }
    int32_t Count() const { return static_cast<int32_t>(innerList_.size()); }

private:
    std::optional<Tasks::TaskCompletionSource<RaceLeaderboardAnswer>> pending_;
    RaceEntries innerList_;
};

// Both tables of one race, the points map they share, and the player's place and points.
class RaceLeaderboardPair {
public:
    explicit RaceLeaderboardPair(std::string playerId);
    ~RaceLeaderboardPair();

    RaceLeaderboard& GetLeaderboard(bool isGlobal) { return isGlobal ? global_ : local_; }
    int32_t GetCount(bool isGlobal) { return GetLeaderboard(isGlobal).Count(); }
    std::vector<std::string> GetUserIds(bool isGlobal);
    // The entries with each user's latest known points.
    RaceEntries GetLeaderboardEntries(bool isGlobal);
    // The first entry of the user as received; the default entry when there is none.
    Net::RaceLeaderboardUserEntry GetPlayerEntry(const std::string& userId, bool isGlobal);
    int32_t GetPlayerPoints(const std::string& userId) const;
    void SetPlayerPoints(const std::string& userId, int32_t points);
    void AddPlayerPoints(const std::string& userId, int32_t points);
    // Other users' points as listed; the player's own come only from the points responses.
    void RefreshUserPoints(const RaceEntries& entries);
    void SetPlayerPlace(int32_t place) { userOwnPlaceGlobal_ = place; }
    int32_t GetPlayerPlace() const { return userOwnPlaceGlobal_; }
    // Once the global place is known, the global kind answers it for any user; -1 when missing.
    int32_t CalculatePlayerPlace(const std::string& userId, bool isGlobal);
    void ResetCacheTs();

    // The race's own place request and its freshness time.
    std::optional<Tasks::TaskCompletionSource<RacePlaceAnswer>> PlacePending;
    float CacheTsPlayerPlaceGlobal = 0;

private:
    std::string playerId_;
    RaceLeaderboard local_;
    RaceLeaderboard global_;
    std::map<std::string, int32_t> userPoints_;
    int32_t userOwnPlaceGlobal_ = -1;
    int32_t playerPoints_ = 0;
};

class RaceLeaderboardServiceClient : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr float CacheDurationSeconds = 300.0f;

    RaceLeaderboardServiceClient();
    ~RaceLeaderboardServiceClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;

    RaceLeaderboardPair& GetRaceLeaderboardPair(const std::string& raceId);
    int32_t GetPlayerPoints(const std::string& raceId);
    // Makes the table of the kind fresh; isForce skips only the freshness test.
    Tasks::Task<RaceLeaderboardPair*> GetLeaderboard(std::string raceId, int32_t groupIndex, bool isGlobal,
                                                     bool isForce);
    Tasks::Task<RaceLeaderboardAnswer> GetLeaderboardGlobal(std::string raceId);
    Tasks::Task<RaceLeaderboardAnswer> GetLeaderboardLocal(std::string raceId, int32_t groupIndex);
    Tasks::Task<RacePlaceAnswer> GetPlayerGlobalPlace(std::string raceId);
    Tasks::Task<int32_t> GetPlayerPlaceGlobal(std::string raceId, bool isForce);
    void ResetCacheTs();

    void OnNetRaceMyPointsResponse(const Net::NetRacePointsResponse& response);
    void OnNetRaceMyPointsIncrementResponse(const Net::NetRacePointsIncrementResponse& response);

private:
    const std::string& PlayerId() const;

    std::shared_ptr<Net::GameServerRequestManager> requests_;
    std::shared_ptr<Net::AuthInfoManager> auth_;
    std::map<std::string, std::unique_ptr<RaceLeaderboardPair>> raceLeaderboardPairs_;
};

}  // namespace Client::Races

EMBER_TYPE_NAME(Client::Races::RaceLeaderboardServiceClient, "Client.Races.RaceLeaderboardServiceClient")
