#pragma once
// Reward tables kept on the game server, fetched by name and kept for an hour of real time;
// askers of one name while a request is in flight share it. Any "GetConfigResponse" fills the
// cache of its name, also one nobody asked for.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/features/server_configs/ServerRewardConfigTable.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class GameServerRequestManager;
struct NetGetConfigResult;
}  // namespace Client::Net

namespace Client::ServerConfigs {

struct ServerConfigRewardsRequesterCacheEntry {
    // Seconds of real time since start-up; 0 when wiped.
    float ExpirationTs = 0;
    std::optional<Tasks::TaskCompletionSource<ServerRewardConfigTable>> CompletionSource;
};

class ServerConfigRewardsRequester : public Meta::Core::ServiceLocation::IServiceLocation,
                                     public Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    static constexpr float ExpirationTime = 3600.0f;
    static constexpr const char* NoResponseMessage = "Server Reward Config Exception";

    ServerConfigRewardsRequester();
    ~ServerConfigRewardsRequester() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void TearDown() override;

    Tasks::Task<ServerRewardConfigTable> RequestConfig(std::string configName);
    // Cancels the askers still waiting and drops every held result.
    void InvalidateCache();
    void OnNetGetConfigResult(const Net::NetGetConfigResult& result);

    static float CurrentTime();

private:
    std::shared_ptr<Net::GameServerRequestManager> requests_;
    std::map<std::string, ServerConfigRewardsRequesterCacheEntry> cache_;
    bool subscribed_ = false;
};

}  // namespace Client::ServerConfigs

EMBER_TYPE_NAME(Client::ServerConfigs::ServerConfigRewardsRequester, "Client.ServerConfigs.ServerConfigRewardsRequester")
