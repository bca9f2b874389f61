#include "client/net/AuthManager.h"

#include <array>
#include <utility>

#include "client/config/Globals.h"
#include "client/core/errors/CredentialMasking.h"
#include "client/net/EngineWebRequestExtension.h"
#include "client/util/SecurityHelper.h"
#include "config/economy/ConstantsConfig.h"
#include "config/economy/CredentialsConfig.h"
#include "client/core/ServiceLocator.h"
#include "meta/core/ISettingsLookup.h"
#include "platform/Device.h"
#include "platform/DevicePreferences.h"
#include "platform/Engine.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/CredentialStore.h"
#include "platform/time/Time.h"

namespace Client::Net {
namespace {

// The salt local tokens were made with so far; a setting may replace it.
constexpr std::string_view kDefaultLocalTokenSalt = "5B1E7C3A-94D2-4F60-8A1B-2C7E9D4F3A61";

struct ReasonBody {
    std::optional<std::string> Reason;
    static constexpr auto Fields() { return std::make_tuple(Reader::Field("reason", &ReasonBody::Reason)); }
};
struct CodeBody {
    int32_t Code = 0;
    static constexpr auto Fields() { return std::make_tuple(Reader::Field("code", &CodeBody::Code)); }
};

std::string EncodeBase64(const std::array<uint8_t, 16>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

}  // namespace Client::Net

EMBER_TYPE_NAME(Client::Net::ReasonBody, "Client.Net.ReasonBody")
EMBER_TYPE_NAME(Client::Net::CodeBody, "Client.Net.CodeBody")

namespace Client::Net {

AuthServiceSettings AuthServiceSettingsFromGlobals() {
    auto manager = Globals::Instance().ConfigManager();
    if (!manager) {
        throw Ember::InvalidOperationException("No configuration is loaded");
    }
    AuthServiceSettings settings;
    if (const auto* credentials = manager->Credentials()) {
        settings.AuthUrl = credentials->AuthUrl().value_or("");
        settings.HandshakeUrl = credentials->HandshakeUrl().value_or("");
    }
    if (const auto* constants = manager->Constants()) {
        settings.ContentVersion = constants->ContentVersion();
    }
    // The host's settings win over the credentials row.
    std::shared_ptr<Meta::Managers::ISettingsLookup> lookup;
    try {
        lookup = ServiceLocator::Instance().GetInstance<Meta::Managers::ISettingsLookup>();
    } catch (const Ember::Exception&) {
        lookup = nullptr;  // no settings lookup registered
    }
    if (lookup) {
        if (auto url = lookup->Find(std::string(AuthUrlSetting))) settings.AuthUrl = *url;
        if (auto url = lookup->Find(std::string(HandshakeUrlSetting))) settings.HandshakeUrl = *url;
    }
    return settings;
}

AuthRequestManager::AuthRequestManager(AuthServiceSettingsSource settings) : settings_(std::move(settings)) {}

Tasks::Task<RawAuthResponse> AuthRequestManager::RegisterRequest(AuthRegisterRequest request) {
    return RequestInternal(request.ToJson(), settings_().AuthUrl + "v1/glowfort/register");
}

Tasks::Task<RawAuthResponse> AuthRequestManager::LinkRequest(AuthLinkRequest request) {
    return RequestInternal(request.ToJson(), settings_().AuthUrl + "v1/glowfort/link");
}

Tasks::Task<RawAuthResponse> AuthRequestManager::RequestInternal(boost::json::object data, std::string url) {
    const float now = Platform::Time::GameTime();
    if (retryAfter_ > now) {
        co_await Tasks::Delay(retryAfter_ - now, Tasks::DelayClock::GameTime);
    }
    retryAfter_ = Platform::Time::GameTime() + SendSpacingSeconds;
    auto request = std::make_shared<Platform::WebRequest>("POST", std::move(url));
    request->SetBody(boost::json::serialize(data));
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetTimeout(TimeoutSeconds);
    // The token goes only where the configuration says, never on to an address a reply names.
    request->SetRedirectLimit(0);
    request->Send();
    while (!request->IsDone()) {
        co_await Tasks::TaskScheduler::Main().NextFrame();
    }
    if (!EngineWebRequestExtension::IsValidResult(*request)) {
        throw NetworkException(FailedWebRequest{request->Url(), request->Error(), request->ResponseCode()});
    }
    RawAuthResponse reply = ReadRawAuthResponse(request->Text());
    request.reset();
    retryAfter_ = 0.0F;
    if (reply.Headers.RetryAfterMs >= 1) {
        retryAfter_ = Platform::Time::GameTime() + static_cast<float>(reply.Headers.RetryAfterMs) / 1000.0F;
    }
    co_return reply;
}

AuthManager::AuthManager(std::shared_ptr<AuthRequestManager> requestManager)
    : requestManager_(std::move(requestManager)) {}

Tasks::Task<Net::RegisterSuccessResponse> AuthManager::Register(AuthDataPtr authData,
                                                                AuthDataPtr checkAuthData) {
    // Named before the await: temporaries inside an awaited expression are not safe here.
    AuthRegisterRequest request{authData, std::move(checkAuthData), std::nullopt};
    auto sending = requestManager_->RegisterRequest(std::move(request));
    const RawAuthResponse reply = co_await sending;
    co_return GetResult<Net::RegisterSuccessResponse>(reply, authData);
}

Tasks::Task<Net::LinkSuccessResponse> AuthManager::Link(AuthDataPtr authData, AuthDataPtr linkAuthData) {
    AuthLinkRequest request{std::move(authData), std::move(linkAuthData)};
    auto sending = requestManager_->LinkRequest(std::move(request));
    const RawAuthResponse reply = co_await sending;
    co_return GetResult<Net::LinkSuccessResponse>(reply, nullptr);
}

void AuthManager::WriteAccessToken(const std::string& token) {
    Platform::CredentialStore::Current()->Set(AuthManagerAccessTokenKey, token);
}

std::string AuthManager::ReadAccessToken() {
    auto store = Platform::CredentialStore::Current();
    if (auto stored = store->Get(AuthManagerAccessTokenKey)) {
        return *stored;
    }
    auto preferences = Platform::Preferences::Current();
    if (!preferences->HasKey(AuthManagerAccessTokenKey)) {
        return "";
    }
    // An earlier install kept it in the clear: move it into the protected store.
    std::string token = preferences->GetString(AuthManagerAccessTokenKey);
    store->Set(AuthManagerAccessTokenKey, token);
    preferences->DeleteKey(AuthManagerAccessTokenKey);
    return token;
}

void AuthManager::RaiseMismatch(const std::string& code, std::string_view expected) {
    throw Ember::InvalidCastException("The reply \"" + code + "\" is no " + std::string(expected));
}

void AuthManager::RaiseFailure(const std::string& code, const boost::json::value& body,
                               const AuthDataPtr& contextAuthData) {
    const boost::json::value empty = boost::json::object();
    const boost::json::value& json = body.is_null() ? empty : body;
    const auto reason = [&json] { return Reader::Read<ReasonBody>(json).Reason; };
    if (code == AlreadyLinkedResponse) {
        throw Net::AlreadyLinkedResponse();
    }
    if (code == InvalidLinkSignatureResponse) {
        throw Net::InvalidLinkSignatureResponse(reason());
    }
    if (code == InvalidRequestResponse) {
        throw Net::InvalidRequestResponse(reason());
    }
    if (code == InvalidSignatureResponse) {
        Net::InvalidSignatureResponse failure(reason());
        throw failure.SupplyWithAuthData(contextAuthData);
    }
    if (code == LinkConflictResponse) {
        throw Net::LinkConflictResponse();
    }
    if (code == AuthNotMatchedResponse) {
        throw RegisterNotMatchedResponseException(Reader::Read<CodeBody>(json).Code);
    }
    if (code == ServerErrorResponse) {
        throw Net::ServerErrorResponse(reason());
    }
    if (code == UserNotFoundResponse) {
        throw Net::UserNotFoundResponse();
    }
    // The body may hold tokens, and this message reaches logs and analytics.
    throw Ember::Exception("Unknown response : " + code + " / " +
                           MaskCredentials(boost::json::serialize(body)));
}

std::string DeviceIdHelper::GetDeviceId() {
    return Platform::Device::DeviceUniqueIdentifier();
}

std::string AuthorizationLoader::GenerateToken(const Meta::Managers::ISettingsLookup* settings) {
    const std::string playerOverride =
        Platform::Preferences::Current()->GetString(AuthManager::AuthManagerOverrideKey);
    Platform::Engine::Current()->LogWarning("User override to " +
                                            (playerOverride.empty() ? std::string("None") : playerOverride));
    std::string salt(kDefaultLocalTokenSalt);
    if (settings != nullptr) {
        if (auto configured = settings->Find(std::string(LocalTokenSaltSetting))) {
            salt = *configured;
        }
    }
    return EncodeBase64(SecurityHelper::Md5(DeviceIdHelper::GetDeviceId() + salt + playerOverride));
}

}  // namespace Client::Net
