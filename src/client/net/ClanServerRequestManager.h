#pragma once
// The clan server's batch client: the game client's endpoint, token and shared in-flight slot,
// with the clan command table, two clan-only responses that end a call as exceptions, and a
// load-balancer seed chosen per call. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/ClanRequests.h"

namespace Client::Net {

class ClanServerRequestManager : public GameServerRequestManager {
public:
    using GameServerRequestManager::GameServerRequestManager;
    using GameServerRequestManager::RequestAsync;

    // Sends with the given seed in "X-Balancer-Seed", or the player's id when the seed is none,
    // empty or only blanks. Fails with the first clan-only response's exception once every
    // response of the reply was published.
    Tasks::Task<RequestResult> RequestAsync(const std::optional<std::string>& clanBalancerSeed,
                                            Tasks::CancellationToken cancellation,
                                            std::vector<NetRequest> requests);
    Tasks::Task<RequestResult> RequestAsync(const std::optional<std::string>& clanBalancerSeed,
                                            std::vector<NetRequest> requests);
    // The player's id as seed; the cancellation is not looked at.
    Tasks::Task<RequestResult> RequestAsync(Tasks::CancellationToken cancellation,
                                            std::vector<NetRequest> requests) override;

    // The game client's, keeping the player's identity for the seed.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    CommandTable SupportedCommands() const override { return ClanCommands(); }
    // Every response of the whole table plus "ResponseNotInClan" and "ResponseChatSpam".
    const ServerSupportedResponses::ResponseMap& SupportedResponses() const override;
    ServerSupportedResponses::ExceptionMap ResponsesAsExceptions() const override;

protected:
    void SetupEngineWebRequest(Platform::WebRequest& request, const boost::json::object& batch,
                               std::string& requestText) override;

private:
    mutable std::optional<ServerSupportedResponses::ResponseMap> responses_;
    mutable std::optional<ServerSupportedResponses::ExceptionMap> responsesAsExceptions_;
    std::shared_ptr<AuthInfoManager> authInfo_;
    std::string balancerSeed_;
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::ClanServerRequestManager, "Client.Net.ClanServerRequestManager")
