#pragma once
// The failures the network clients raise when a request fails, a reply cannot be read or a
// reply reports an error, and the few that game services raise for conditions found in
// replies. All but BossBattleLimitException and SeasonUnavailableException carry a public
// error code, the player-visible part of each: codes built from data are fixed when the
// failure is made, fixed codes are read from PublicErrorCodes at every access.

#include <boost/json/object.hpp>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/errors/IHasLogId.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/net/HttpClientStatus.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetGetBattleLimitResult.h"

namespace Client {

// An error reply of a server.
class ServerResponseException : public Ember::Exception, public IHasPublicErrorCode {
public:
    ServerResponseException(int32_t code, std::optional<std::string> errorMessage,
                            std::optional<std::string> logId);

    int32_t Code() const { return code_; }
    const std::optional<std::string>& ErrorMessage() const { return errorMessage_; }
    const std::optional<std::string>& LogId() const { return logId_; }
    std::string PublicErrorCode() const override { return publicErrorCode_; }
    const char* KindName() const noexcept override { return "ServerResponseException"; }

private:
    int32_t code_;
    std::optional<std::string> errorMessage_;
    std::optional<std::string> logId_;
    std::string publicErrorCode_;
};

// A reply that failed to parse. Request and Response keep the raw texts; the textual form
// shows them masked (credentials hidden, a reply that is not JSON by its size only).
class ServerResponseInvalidException : public Ember::Exception, public IHasPublicErrorCode {
public:
    ServerResponseInvalidException(const std::string& message, std::string request, std::string response,
                                   std::exception_ptr innerException = nullptr);

    const std::string& Request() const { return request_; }
    const std::string& Response() const { return response_; }
    std::string PublicErrorCode() const override;
    std::optional<std::string> OwnText() const override;
    const char* KindName() const noexcept override { return "ServerResponseInvalidException"; }

private:
    std::string request_;
    std::string response_;
};

// One named response of a reply that did not convert into its record type.
class ServerResponseToObjectException : public Ember::Exception, public IHasPublicErrorCode {
public:
    // responseType: the record's declared full name (Ember::TypeName); the message shows its
    // short form.
    ServerResponseToObjectException(boost::json::key_value_pair response, std::string_view responseType,
                                    std::exception_ptr innerException = nullptr);

    const boost::json::key_value_pair& Response() const { return response_; }
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "ServerResponseToObjectException"; }

private:
    boost::json::key_value_pair response_;
};

// What a NetworkException keeps of the failed platform web request, which is released right
// after the failure.
struct FailedWebRequest {
    std::string Url;
    std::string Error;
    int64_t ResponseCode = 0;  // 0: no HTTP reply came
};

// The HTTP exchange itself failed.
class NetworkException : public Ember::Exception, public IHasPublicErrorCode {
public:
    // A platform web request that ended without success (and not with the servers' 555).
    explicit NetworkException(FailedWebRequest request);
    // A failure of the blocking system HTTP client.
    NetworkException(const std::string& message, HttpClientStatus status);

    // Empty when built from a blocking-client failure.
    const std::optional<FailedWebRequest>& EngineWebRequest() const { return engineWebRequest_; }
    std::string PublicErrorCode() const override { return publicErrorCode_; }
    const char* KindName() const noexcept override { return "NetworkException"; }

private:
    std::optional<FailedWebRequest> engineWebRequest_;
    std::string publicErrorCode_;
};

// A named response that should have come with the call did not arrive.
class NoServerResponseException : public Ember::Exception, public IHasPublicErrorCode {
public:
    explicit NoServerResponseException(const std::string& message);

    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "NoServerResponseException"; }
};

// A server reply of the failure kind for a call.
class OnFailedResponseException : public Ember::Exception, public IHasPublicErrorCode {
public:
    OnFailedResponseException(const std::string& message, int32_t code);

    int32_t Code() const { return code_; }
    std::string PublicErrorCode() const override { return publicErrorCode_; }
    const char* KindName() const noexcept override { return "OnFailedResponseException"; }

private:
    int32_t code_;
    std::string publicErrorCode_;
};

// A client-side logic error found while handling a reply.
class InternalLogicErrorException : public Ember::Exception, public IHasPublicErrorCode {
public:
    InternalLogicErrorException(const std::string& message, InternalErrors code);

    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "InternalLogicErrorException"; }

private:
    InternalErrors internalCode_;
};

// A battle-limit reply whose refresh time lies in the past.
class PvpLimitRefreshAtException : public Ember::Exception, public IHasPublicErrorCode {
public:
    // now: the client's server time in seconds; isRewoundTime: the device clock was turned back.
    PvpLimitRefreshAtException(const Client::NetGetBattleLimitResult& netGetBattleLimitResult, int64_t now,
                               bool isRewoundTime);

    const Client::NetGetBattleLimitResult& NetGetBattleLimitResult() const {
        return netGetBattleLimitResult_;
    }
    int64_t Now() const { return now_; }
    bool IsRewoundTime() const { return isRewoundTime_; }
    std::string PublicErrorCode() const override;
    const char* KindName() const noexcept override { return "PvpLimitRefreshAtException"; }

private:
    Client::NetGetBattleLimitResult netGetBattleLimitResult_;
    int64_t now_;
    bool isRewoundTime_;
};

// A failure that its raiser labels with a public code of its choice.
class PublicCodeException : public Ember::Exception, public IHasPublicErrorCode {
public:
    PublicCodeException(const std::string& message, std::string publicErrorCode,
                        std::exception_ptr innerException = nullptr);

    std::string PublicErrorCode() const override { return publicErrorCode_; }
    const char* KindName() const noexcept override { return "PublicCodeException"; }

private:
    std::string publicErrorCode_;
};

// No fields and no public code.
class BossBattleLimitException : public Ember::Exception {
public:
    BossBattleLimitException();
    const char* KindName() const noexcept override { return "BossBattleLimitException"; }
};

// Expected while the seasons are being recalculated. No fields and no public code.
class SeasonUnavailableException : public Ember::Exception {
public:
    SeasonUnavailableException();
    const char* KindName() const noexcept override { return "SeasonUnavailableException"; }
};

}  // namespace Client

// Not the meta journal's desync (Meta::Exceptions::Journal): this one is the server's report.
namespace Client::Net::Exceptions {

// The server reported that the command journal no longer matches its state.
class DesyncException : public Ember::Exception, public IHasPublicErrorCode, public IHasLogId {
public:
    DesyncException(std::string publicErrorCode, std::string logId);

    std::string PublicErrorCode() const override { return publicErrorCode_; }
    std::string LogId() const override { return logId_; }
    const char* KindName() const noexcept override { return "DesyncException"; }

private:
    std::string publicErrorCode_;
    std::string logId_;
};

}  // namespace Client::Net::Exceptions

EMBER_TYPE_NAME(Client::BossBattleLimitException, "Client.BossBattleLimitException")
EMBER_TYPE_NAME(Client::SeasonUnavailableException, "Client.SeasonUnavailableException")
EMBER_TYPE_NAME(Client::Net::Exceptions::DesyncException, "Client.Net.Exceptions.DesyncException")
