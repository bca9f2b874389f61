#pragma once
// The arena battle limit, trusted until its refresh time passes on the server clock.

#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/RequestManagers.h"
#include "client/net/responses/ArenaResponses.h"
#include "services/IServiceLocator.h"

namespace Client {
class CloudTimeManager;
}

namespace Client::Arena {

class PvpLimitManager : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr double RetryDelaySeconds = 3.0;

    explicit PvpLimitManager(std::shared_ptr<Net::ServerRequestManager> api);
    ~PvpLimitManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // A limit whose refresh time lies ahead; PvpLimitRefreshAtException after two stale answers.
    Tasks::Task<NetGetBattleLimitResult> GetLimitAsync();
    Tasks::Task<NetGetBattleLimitResult> GetLimitInternalAsync();

    void OnNetGetBattleLimitResult(const NetGetBattleLimitResult& limit);
    void OnNetSeasonUnavailable(const Net::NetSeasonUnavailable& push);

private:
    std::shared_ptr<Net::ServerRequestManager> api_;
    std::shared_ptr<CloudTimeManager> clock_;
    std::optional<Tasks::TaskCompletionSource<NetGetBattleLimitResult>> pending_;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpLimitManager, "Client.Arena.PvpLimitManager")
