#pragma once
// The current arena season: one shared request, every season answer kept, a new season number
// announced on the bus, and the league ladder looked up by points or by key.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/RequestManagers.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/ui/framework/IPvpLeagueFinder.h"
#include "services/IServiceLocator.h"

namespace Client {
class CloudTimeManager;
}

namespace Client::Arena {

using LeagueEntry = Net::NetGetSeasonInfoResult::LeagueEntry;
using LeagueLookup = std::pair<bool, LeagueEntry>;

class PvpSeasonManager : public Meta::Core::ServiceLocation::IServiceLocation, public IPvpLeagueFinder {
public:
    static constexpr const char* LastRequestedSeasonKey = "PvpSeasonManager_LastRequestedSeason";

    explicit PvpSeasonManager(std::shared_ptr<Net::ServerRequestManager> api);
    ~PvpSeasonManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Fails with SeasonUnavailableException once the season's end has come on the server clock.
    Tasks::Task<Net::NetGetSeasonInfoResult> GetSeasonAsync();
    // The league with the highest minimum not above points.
    Tasks::Task<LeagueLookup> FindLeague(int32_t points);
    Tasks::Task<LeagueLookup> FindLeague(std::string leagueId);
    // The found league's key, for the badges.
    Tasks::Task<std::optional<std::string>> FindLeagueKey(int32_t points) override;
    // From the season already received, while it runs and was announced; otherwise false, and
    // the waiting lookup announces a new season or refuses an ended one.
    bool TryFindLeagueKeyNow(int32_t points, std::optional<std::string>& key) override;

    void OnNetGetSeasonInfoResult(const Net::NetGetSeasonInfoResult& result);
    void OnGetSeasonInfoFailed(const Net::NetGetSeasonInfoFailed& failure);
    void OnNetSeasonUnavailable(const Net::NetSeasonUnavailable& push);

    int32_t LastRequestedSeason() const { return lastRequestedSeason_; }

private:
    Tasks::Task<Net::NetGetSeasonInfoResult> GetSeasonInternalAsync();

    std::shared_ptr<Net::ServerRequestManager> api_;
    std::shared_ptr<CloudTimeManager> clock_;
    std::optional<Tasks::TaskCompletionSource<Net::NetGetSeasonInfoResult>> pending_;
    int32_t lastRequestedSeason_ = -1;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpSeasonManager, "Client.Arena.PvpSeasonManager")
