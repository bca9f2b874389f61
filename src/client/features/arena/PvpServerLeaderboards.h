#pragma once
// The arena server's tables: the regional or world table, whose rows carry only user ids and
// points and borrow names, avatars and power from the opponent details, and the last season's
// final table. Each manager keeps the answers per region text; tables are built per call.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/arena/PvpLeaderboard.h"
#include "client/net/RequestManagers.h"
#include "client/net/responses/ArenaResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class AuthInfoManager;
}

namespace Client::Arena {

class PvpOpponentsManager;
class PvpSeasonManager;

class PvpGlobalLeaderboard final : public ILeaderboard {
public:
    // The player's own entry is left out, so places run on among the others.
    PvpGlobalLeaderboard(std::shared_ptr<PvpOpponentsManager> opponents, const std::string& playerId,
                         const Net::NetGetLeaderboardResult& answer);
    ~PvpGlobalLeaderboard() override;

    // -1 below every row.
    int32_t GetPlaceForRating(int32_t points) override;
    int32_t TotalCount() override { return static_cast<int32_t>(rows_.size()); }
    PvpLeaderBoardItemDto& GetItem(int32_t rowIndex) override;
    // Asks the details of the rows in range, unless a details request runs.
    void Prewarm(int32_t startIndex, int32_t count) override;

private:
    void FillDetails(const std::string& userId, PvpLeaderBoardItemDto& row) const;

    std::shared_ptr<PvpOpponentsManager> opponents_;
    std::vector<std::pair<std::string, PvpLeaderBoardItemDto>> rows_;
    std::vector<std::string> prefetch_;
};

class PvpLastSeasonLeaderboard final : public ILeaderboard {
public:
    // The player's entry stays, marked.
    PvpLastSeasonLeaderboard(const std::string& playerId, const Net::NetGetSeasonLeaderboardResult& answer);
    ~PvpLastSeasonLeaderboard() override;

    int32_t GetPlaceForRating(int32_t points) override;
    int32_t TotalCount() override { return static_cast<int32_t>(rows_.size()); }
    PvpLeaderBoardItemDto& GetItem(int32_t rowIndex) override;
    void Prewarm(int32_t, int32_t) override {}

private:
    std::vector<std::pair<std::string, PvpLeaderBoardItemDto>> rows_;
};

class PvpGlobalLeaderboardManager : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr float CacheDuration = 60.0f;

    struct Entry {
        Tasks::TaskCompletionSource<Net::NetGetLeaderboardResult> CompletionSource;
        // Seconds since start-up at which the entry was made.
        float UpdatedAt = 0;
    };

    PvpGlobalLeaderboardManager(std::shared_ptr<Net::ServerRequestManager> api,
                                std::shared_ptr<PvpOpponentsManager> opponents,
                                std::shared_ptr<Net::AuthInfoManager> auth, std::shared_ptr<PvpSeasonManager> seasons);
    ~PvpGlobalLeaderboardManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // A new table each call; one request per region while its answer is younger than a minute.
    Tasks::Task<std::shared_ptr<ILeaderboard>> GetLeaderboardAsync(std::string region);
    void OnNetGetLeaderboardResult(const Net::NetGetLeaderboardResult& answer);

private:
    std::shared_ptr<ILeaderboard> Build(const Net::NetGetLeaderboardResult& answer) const;

    std::shared_ptr<Net::ServerRequestManager> api_;
    std::shared_ptr<PvpOpponentsManager> opponents_;
    std::shared_ptr<Net::AuthInfoManager> auth_;
    std::shared_ptr<PvpSeasonManager> seasons_;
    std::map<std::string, Entry> cache_;
    int32_t cacheSeason_ = -1;
};

class PvpLastSeasonLeaderboardManager : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int32_t Limit = 1000;

    PvpLastSeasonLeaderboardManager(std::shared_ptr<Net::ServerRequestManager> api,
                                    std::shared_ptr<Net::AuthInfoManager> auth,
                                    std::shared_ptr<PvpSeasonManager> seasons);
    ~PvpLastSeasonLeaderboardManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // A new table each call; one answer per region for the whole season.
    Tasks::Task<std::shared_ptr<ILeaderboard>> GetLeaderboardAsync(std::string region);
    void OnNetGetSeasonLeaderboardResult(const Net::NetGetSeasonLeaderboardResult& answer);

private:
    using Source = Tasks::TaskCompletionSource<Net::NetGetSeasonLeaderboardResult>;

    std::shared_ptr<Net::ServerRequestManager> api_;
    std::shared_ptr<Net::AuthInfoManager> auth_;
    std::shared_ptr<PvpSeasonManager> seasons_;
    std::map<std::string, Source> cache_;
    int32_t cacheSeason_ = -1;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpGlobalLeaderboardManager, "Client.Arena.PvpGlobalLeaderboardManager")
EMBER_TYPE_NAME(Client::Arena::PvpLastSeasonLeaderboardManager, "Client.Arena.PvpLastSeasonLeaderboardManager")
