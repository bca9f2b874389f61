#pragma once
// The auth service client: register and link calls as JSON POSTs, spaced on the game clock by
// the client and by the server's retry-after hint, each documented failure reply raised as its
// own kind. Also the stored access token, and the device's local login token for the start-up.
// Main thread only.

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/AuthRecords.h"
#include "client/net/NetworkExceptions.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class ISettingsLookup;
}

namespace Client::Net {

// The configured service addresses and the content version the auth clients send.
struct AuthServiceSettings {
    std::string AuthUrl;  // ends with a slash; the paths are appended directly
    std::string HandshakeUrl;
    int32_t ContentVersion = 0;
};
using AuthServiceSettingsSource = std::function<AuthServiceSettings()>;

// The credentials and constants rows of the current configuration (Globals).
// The settings "credentials.AuthUrl" and "credentials.HandshakeUrl" of the locator's settings
// lookup, when it has them, win over the credentials row.
inline constexpr std::string_view AuthUrlSetting = "credentials.AuthUrl";
inline constexpr std::string_view HandshakeUrlSetting = "credentials.HandshakeUrl";
AuthServiceSettings AuthServiceSettingsFromGlobals();

class AuthRequestManager : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr float SendSpacingSeconds = 5.0F;
    static constexpr int32_t TimeoutSeconds = 10;

    explicit AuthRequestManager(AuthServiceSettingsSource settings = AuthServiceSettingsFromGlobals);
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    Tasks::Task<RawAuthResponse> RegisterRequest(AuthRegisterRequest request);
    Tasks::Task<RawAuthResponse> LinkRequest(AuthLinkRequest request);
    // Waits out the spacing, posts data and reads the envelope; fails with NetworkException
    // when no usable reply came, with the reader's error when it cannot be read.
    Tasks::Task<RawAuthResponse> RequestInternal(boost::json::object data, std::string url);

    // Seconds on the game clock before which no request starts; 0 when none is pending.
    float RetryAfter() const { return retryAfter_; }

private:
    AuthServiceSettingsSource settings_;
    float retryAfter_ = 0.0F;
};

class AuthManager : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr std::string_view AuthSuccessResponse = "authSuccess";
    static constexpr std::string_view LinkSuccessResponse = "linkSuccess";
    static constexpr std::string_view AlreadyLinkedResponse = "alreadyLinked";
    static constexpr std::string_view LinkConflictResponse = "linkConflict";
    static constexpr std::string_view UserNotFoundResponse = "userNotFound";
    static constexpr std::string_view AuthNotMatchedResponse = "authNotMatched";
    static constexpr std::string_view InvalidRequestResponse = "invalidRequest";
    static constexpr std::string_view InvalidSignatureResponse = "invalidSignature";
    static constexpr std::string_view InvalidLinkSignatureResponse = "invalidLinkSignature";
    static constexpr std::string_view ServerErrorResponse = "serverError";
    static constexpr std::string_view AuthManagerAccessTokenKey = "AuthAccessToken";
    static constexpr std::string_view AuthManagerOverrideKey = "AuthPlayerOverride";

    explicit AuthManager(std::shared_ptr<AuthRequestManager> requestManager);
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    Tasks::Task<Net::RegisterSuccessResponse> Register(AuthDataPtr authData, AuthDataPtr checkAuthData);
    Tasks::Task<Net::LinkSuccessResponse> Link(AuthDataPtr authData, AuthDataPtr linkAuthData);

    // The protected store; a token an earlier install left in the plain preferences moves
    // there on first read. "" when none is stored.
    static void WriteAccessToken(const std::string& token);
    static std::string ReadAccessToken();

    // The success record the reply stands for, or the failure it reports.
    template <class TSuccess>
    static TSuccess GetResult(const RawAuthResponse& reply, const AuthDataPtr& contextAuthData);

    const std::shared_ptr<AuthRequestManager>& RequestManager() const { return requestManager_; }

private:
    // Raises the failure kind of a result code other than the two success codes.
    [[noreturn]] static void RaiseFailure(const std::string& code, const boost::json::value& body,
                                          const AuthDataPtr& contextAuthData);
    [[noreturn]] static void RaiseMismatch(const std::string& code, std::string_view expected);

    std::shared_ptr<AuthRequestManager> requestManager_;
};

template <class TSuccess>
TSuccess AuthManager::GetResult(const RawAuthResponse& reply, const AuthDataPtr& contextAuthData) {
    static_assert(std::is_same_v<TSuccess, Net::RegisterSuccessResponse> ||
                  std::is_same_v<TSuccess, Net::LinkSuccessResponse>);
    const std::string code = reply.Headers.ResponseCode.value_or("");
    if (reply.Headers.LogId && !reply.Headers.LogId->empty()) {
        throw ServerResponseException(555, code, reply.Headers.LogId);
    }
    if (code == AuthSuccessResponse) {
        if constexpr (std::is_same_v<TSuccess, Net::RegisterSuccessResponse>) {
            return Reader::Read<Net::RegisterSuccessResponse>(reply.Body.is_null() ? boost::json::object()
                                                                                   : reply.Body);
        } else {
            RaiseMismatch(code, Ember::TypeName<TSuccess>());
        }
    }
    if (code == LinkSuccessResponse) {
        if constexpr (std::is_same_v<TSuccess, Net::LinkSuccessResponse>) {
            return Net::LinkSuccessResponse{};
        } else {
            RaiseMismatch(code, Ember::TypeName<TSuccess>());
        }
    }
    RaiseFailure(code, reply.Body, contextAuthData);
}

// The device's identifier, from which the local login token is derived.
class DeviceIdHelper {
public:
    static std::string GetDeviceId();
};

class AuthorizationLoader {
public:
    // The setting holding the salt of the local login token.
    static constexpr std::string_view LocalTokenSaltSetting = "auth.LocalTokenSalt";

    // Base64(MD5(UTF-8(device id + salt + player override))). Logs only which override is set.
    static std::string GenerateToken(const Meta::Managers::ISettingsLookup* settings = nullptr);
};

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::AuthRequestManager, "Client.Net.AuthRequestManager")
EMBER_TYPE_NAME(Client::Net::AuthManager, "Client.Net.AuthManager")
