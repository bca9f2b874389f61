#pragma once
// The batch clients of the game servers. A call sends its requests together as one JSON POST
// and reads the reply's named responses, each converted and published on the client bus
// before the call completes; the call itself returns only whether it succeeded. The
// matchmaking client sends at once; the game client (and the clan client after it) sends one
// batch at a time through the one shared in-flight slot. Main thread only.

#include <boost/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/net/ServerSupportedResponses.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/net/requests/NetRequest.h"
#include "platform/net/WebRequest.h"
#include "services/IServiceLocator.h"

namespace Client::Net {

class AuthInfoManager;

class RequestResult {
public:
    explicit RequestResult(bool isValid) : isValid_(isValid) {}
    bool IsValid() const { return isValid_; }

private:
    bool isValid_;
};

// The web request of the game or clan client in flight, shared by both.
class ServerRequestSynchronizationContext final
    : public virtual Meta::Core::ServiceLocation::IServiceLocation,
      public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void TearDown() override {}

    std::shared_ptr<Platform::WebRequest> CurrentRequest;
    bool IsBusy() const { return CurrentRequest != nullptr; }
};

// The matchmaking client.
class ServerRequestManager : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int32_t ResponseCodeOk = 200;
    static constexpr bool VerboseLogging = true;
    static constexpr int32_t TimeoutSeconds = 20;

    // The addresses SetToken accepts.
    explicit ServerRequestManager(ServiceAddressPolicy addressPolicy);
    ~ServerRequestManager() override = default;

    // The PvP command table; a new map at every read.
    static CommandTable PvpCommands();

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    virtual CommandTable SupportedCommands() const { return PvpCommands(); }
    virtual const ServerSupportedResponses::ResponseMap& SupportedResponses() const {
        return ServerSupportedResponses::AllResponses();
    }
    virtual ServerSupportedResponses::ExceptionMap ResponsesAsExceptions() const {
        return ServerSupportedResponses::CommonResponsesAsExceptions();
    }

    Tasks::Task<RequestResult> RequestAsync(std::vector<NetRequest> requests);
    // Completes valid once the reply was read and every response in it published, or when no
    // request was supported and nothing was sent; else fails with the failure met.
    virtual Tasks::Task<RequestResult> RequestAsync(Tasks::CancellationToken cancellation,
                                                    std::vector<NetRequest> requests);

    // An address the policy refuses fails with ArgumentException and nothing is stored.
    void SetToken(const std::string& url, const std::string& token);
    // The endpoint SetToken stored, empty before; read only, for the developer tools.
    const std::string& BaseUrl() const { return url_; }

    // Reads a reply: the envelope's verdict, then every response published in order, then the
    // first response that stands for an exception raised. True when it did not raise.
    bool ParseResponseText(const std::string& requestText, const std::string& replyText);

protected:
    // The batch object, "AuthToken" first; none when no request is supported.
    std::optional<boost::json::object> CreateRequestDictionary(const std::vector<NetRequest>& requests) const;
    virtual Tasks::Task<RequestResult> RequestInternalAsync_EngineWebRequest(
        boost::json::object batch, Tasks::CancellationToken cancellation);
    // Serialises and logs the batch into requestText and prepares the POST.
    virtual void SetupEngineWebRequest(Platform::WebRequest& request, const boost::json::object& batch,
                                       std::string& requestText);
    virtual void DummyResponse(const std::vector<NetRequest>&) {}

    // A prepared POST of the batch to the endpoint; fails when no endpoint was set.
    std::shared_ptr<Platform::WebRequest> CreateEngineWebRequest(const boost::json::object& batch,
                                                                 std::string& requestText);
    // Awaits a sent request frame by frame, then reads its reply.
    Tasks::Task<RequestResult> AwaitTransfer(std::shared_ptr<Platform::WebRequest> request,
                                             std::string requestText, Tasks::CancellationToken cancellation);

    static void LogVerbose(const char* colour, const std::string& prefix, const std::string& text);
    static void LogError(const std::string& text);

private:
    ServiceAddressPolicy addressPolicy_;
    std::string url_;
    std::optional<std::string> token_;
    // A transfer still waiting when the manager goes (with its locator) ends cancelled.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

// The game client.
class GameServerRequestManager : public ServerRequestManager {
public:
    using ServerRequestManager::ServerRequestManager;

    // The game command table; a new map at every read.
    static CommandTable GameCommands();

    // Takes the shared in-flight slot from the locator.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    CommandTable SupportedCommands() const override { return GameCommands(); }

    bool IsBusy() const { return requestSynchronizationContext_ && requestSynchronizationContext_->IsBusy(); }

protected:
    Tasks::Task<RequestResult> RequestInternalAsync_EngineWebRequest(
        boost::json::object batch, Tasks::CancellationToken cancellation) override;
    void SetupEngineWebRequest(Platform::WebRequest& request, const boost::json::object& batch,
                               std::string& requestText) override;

private:
    std::shared_ptr<ServerRequestSynchronizationContext> requestSynchronizationContext_;
    std::shared_ptr<AuthInfoManager> authInfo_;
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::ServerRequestSynchronizationContext,
                "Client.Net.ServerRequestSynchronizationContext")
EMBER_TYPE_NAME(Client::Net::ServerRequestManager, "Client.Net.ServerRequestManager")
EMBER_TYPE_NAME(Client::Net::GameServerRequestManager, "Client.Net.GameServerRequestManager")
