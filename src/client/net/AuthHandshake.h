#pragma once
// The handshake: a form POST with the register call's token whose reply hands out the game
// token, the service addresses and the player's flags. The manager follows a reply's 302 to
// an allowed address at most three times in all and keeps the server's retry-after hint on
// the real-time clock across calls; every other reply goes back to the caller. Main thread only.

#include <boost/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/AuthManager.h"
#include "client/net/ResponseReader.h"
#include "client/net/ServiceAddressPolicy.h"
#include "platform/net/WebRequest.h"
#include "services/IServiceLocator.h"

namespace Client::Net {

struct AuthHandshakeRequest {
    std::string AuthToken;
    std::string BundleId;
    std::string Version;
    std::string StatUserId;
    int32_t ContentVersion = 0;
    std::string StatData;

    // The six fields in this order.
    Platform::WebRequest::Headers ToWWWForm() const;
};

struct AuthHandshakeResponse {
    int32_t ResponseCode = 0;
    int32_t RetryAfterMs = 0;
    std::optional<std::string> ConfigsUrl;
    std::optional<std::string> UserId;
    std::optional<std::string> Token;
    std::optional<std::string> StatUserId;
    std::optional<std::string> Region;
    std::optional<boost::json::object> StatData;
    int64_t CurrentTimeStamp = 0;
    int32_t Flags = 0;
    std::optional<std::string> Location;
    std::optional<std::string> Error;
    int64_t MaintenanceTill = 0;
    std::optional<std::string> MatchmakingUrl;
    std::optional<std::string> LogId;
    std::optional<std::string> ApiUrl;
    std::optional<std::string> ChatUrl;
    int32_t JournalCheckSumPhase = 0;
    std::optional<std::string> ConfigsPath;
    std::optional<std::string> LastVersion;
    bool CheckGoogleCmp = false;

    static constexpr auto Fields() {
        using R = AuthHandshakeResponse;
        return std::make_tuple(
            Reader::Field("responseCode", &R::ResponseCode), Reader::Field("retryAfter", &R::RetryAfterMs),
            Reader::Field("configsUrl", &R::ConfigsUrl), Reader::Field("userId", &R::UserId),
            Reader::Field("token", &R::Token), Reader::Field("statUserId", &R::StatUserId),
            Reader::Field("region", &R::Region), Reader::Field("statData", &R::StatData),
            Reader::Field("currentTimeStamp", &R::CurrentTimeStamp), Reader::Field("flags", &R::Flags),
            Reader::Field("location", &R::Location), Reader::Field("error", &R::Error),
            Reader::Field("maintenanceTill", &R::MaintenanceTill),
            Reader::Field("matchmakingUrl", &R::MatchmakingUrl), Reader::Field("logId", &R::LogId),
            Reader::Field("apiUrl", &R::ApiUrl), Reader::Field("chatControlUrl", &R::ChatUrl),
            Reader::Field("journalCheckSumPhase", &R::JournalCheckSumPhase),
            Reader::Field("configsPath", &R::ConfigsPath), Reader::Field("lastVersion", &R::LastVersion),
            Reader::Field("cmp", &R::CheckGoogleCmp));
    }
    // For logs; the token masked.
    std::string ToString() const;
};

class AuthHandshakeRequestManager : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int32_t TimeoutSeconds = 10;

    explicit AuthHandshakeRequestManager(AuthServiceSettingsSource settings = AuthServiceSettingsFromGlobals);
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    // One form POST to address (the configured one when empty). NetworkException when no usable
    // reply came; the reader's error, after a log line, when the reply cannot be read.
    Tasks::Task<AuthHandshakeResponse> Request(AuthHandshakeRequest data, std::string address);

    AuthServiceSettings Settings() const { return settings_(); }

private:
    AuthServiceSettingsSource settings_;
};

class AuthHandshakeManager : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr int32_t MaxRedirectsCount = 3;

    // addressPolicy: where a 302 may send the token.
    AuthHandshakeManager(std::shared_ptr<AuthHandshakeRequestManager> requestManager,
                         ServiceAddressPolicy addressPolicy);
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    // The reply of the last try, whatever its code other than 302.
    Tasks::Task<AuthHandshakeResponse> Handshake(std::string authToken);

    // Seconds on the real-time clock before which no handshake request starts.
    float NextRequestTs() const { return nextRequestTs_; }

private:
    std::shared_ptr<AuthHandshakeRequestManager> requestManager_;
    ServiceAddressPolicy addressPolicy_;
    float nextRequestTs_ = 0.0F;
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::AuthHandshakeResponse, "Client.Net.AuthHandshakeResponse")
EMBER_TYPE_NAME(Client::Net::AuthHandshakeRequestManager, "Client.Net.AuthHandshakeRequestManager")
EMBER_TYPE_NAME(Client::Net::AuthHandshakeManager, "Client.Net.AuthHandshakeManager")
