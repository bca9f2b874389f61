#pragma once
// The chat service's client: a start-up call that opens the player's chat connection, and a
// long poll for the messages after a sequence number, at most one at a time. Both are GETs with
// the handshake token in "X-HandshakeAuthorization"; each reply is published on the client bus
// as its record and nothing is returned. Main thread only.

#include <boost/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/core/Cancellation.h"
#include "client/core/Task.h"
#include "client/net/ServiceAddressPolicy.h"
#include "platform/net/WebRequest.h"

namespace Client::Net {

class ChatServerRequestManager {
public:
    static constexpr const char* StartupUrl = "start";
    static constexpr const char* ReadUrl = "read?";
    static constexpr const char* SequenceKey = "seq=";
    static constexpr int32_t StartupTimeoutSeconds = 10;

    // The addresses SetToken accepts.
    explicit ChatServerRequestManager(ServiceAddressPolicy addressPolicy);

    // An address the policy refuses fails with ArgumentException and nothing is stored.
    void SetToken(const std::string& url, const std::string& token);

    // Publishes NetChatStartupResponse; a cancelled call fails with TaskCanceledException.
    Tasks::Task<void> Startup();
    Tasks::Task<void> Startup(Tasks::CancellationToken cancellation);

    // Polls once for the messages after sequence, waiting up to cooldown seconds, and publishes
    // NetChatMessageResponse. Completes at once, sending nothing, while another poll runs; a
    // cancelled poll completes normally and publishes nothing.
    Tasks::Task<void> RunMessageListening(Tasks::CancellationToken cancellation, int64_t sequence,
                                          int32_t cooldown);

    bool IsListening() const { return messageCancellationTokenSource_ != nullptr; }

    // Reading a reply; failures raise ServerResponseInvalidException.
    void ParseStartupResponse(const std::string& text);
    void ParseMessageResponse(const std::string& text);

private:
    Tasks::Task<void> RunMessageListening(int64_t sequence, int32_t cooldown);
    std::shared_ptr<Platform::WebRequest> SetupEngineWebRequest(int32_t timeout,
                                                                const std::string& path) const;
    static boost::json::value ParseResponseText(const std::string& text);

    ServiceAddressPolicy addressPolicy_;
    std::string token_;
    std::string url_;
    std::shared_ptr<Tasks::CancellationTokenSource> messageCancellationTokenSource_;
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::ChatServerRequestManager, "Client.Net.ChatServerRequestManager")
