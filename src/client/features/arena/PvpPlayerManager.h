#pragma once
// The player's arena profile for the current season, as one live holder that battle results
// and formation saves update in place.

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/RequestManagers.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/util/DataNotifier.h"
#include "services/IServiceLocator.h"

namespace Client::Arena {

class PvpSeasonManager;

using PlayerInfoHolder = std::shared_ptr<DataNotifier<Net::NetGetPlayerInfoResult>>;

class PvpPlayerManager : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    PvpPlayerManager(std::shared_ptr<Net::ServerRequestManager> api, std::shared_ptr<PvpSeasonManager> seasons);
    ~PvpPlayerManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Every caller of a season gets the same holder.
    Tasks::Task<PlayerInfoHolder> GetPlayerAsync();
    void UpdateFormationHash(int32_t hash);

    void OnNetGetPlayerInfoResult(const Net::NetGetPlayerInfoResult& info);
    void OnNetFinishBattleResult(const Net::NetFinishBattleResult& finish);
    void OnNetSeasonUnavailable(const Net::NetSeasonUnavailable& push);

private:
    // The holder of a completed profile, or null.
    PlayerInfoHolder CompletedHolder() const;

    std::shared_ptr<Net::ServerRequestManager> api_;
    std::shared_ptr<PvpSeasonManager> seasons_;
    std::optional<Tasks::TaskCompletionSource<PlayerInfoHolder>> pending_;
    int32_t cacheSeason_ = -1;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpPlayerManager, "Client.Arena.PvpPlayerManager")
