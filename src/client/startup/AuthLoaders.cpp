#include "client/startup/AuthLoaders.h"

#include <boost/json/serialize.hpp>

#include "client/core/NativeAnalytics.h"
#include "client/features/analytics/PayloadEnhancers.h"
#include "client/features/clans/chat/ChatListeningService.h"

#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/errors/StartupExceptions.h"
#include "client/core/events/EventHandshakeResponse.h"
#include "client/features/ads/GoogleCmpService.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/handlers/BackgroundLinkTaskServices.h"
#include "client/startup/Dependencies.h"
#include "meta/core/ISettingsLookup.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace Client::Startup {
namespace {

using Meta::Core::ServiceLocation::IServiceLocator;
using Net::AuthHandshakeResponse;

constexpr const char* HandshakeName = "HandshakeLoader";

bool IsBlank(const std::optional<std::string>& text) {
    return !text || text->find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

FlagLoader::~FlagLoader() = default;

IServiceLocator& FlagLoader::Locator() const { return ServiceLocator::Instance(); }

// ---- platform server auth code

GooglePlayServerTokenLoader::GooglePlayServerTokenLoader(std::shared_ptr<AuthorizationContext> context)
    : FlagLoader("GooglePlayServerTokenLoader"), context_(std::move(context)) {}
GooglePlayServerTokenLoader::~GooglePlayServerTokenLoader() = default;

void GooglePlayServerTokenLoader::Begin() {
    request_ = Locator().GetInstance<GameServicesManager>()->GetServerToken(false);
}

void GooglePlayServerTokenLoader::Process() {
    if (IsComplete() || !request_ || !request_->IsCompleted()) return;
    const ServerTokenResponse response = request_->Result();
    switch (response.ResponseCode) {
        case ServerTokenResponseCode::Success:
            context_->AuthData = std::make_shared<Net::AndroidGooglePlayAuthData>(response.Token);
            Complete();
            return;
        case ServerTokenResponseCode::WebClientNull:
            throw GooglePlayWebClientException("Google Play Web Client Exception : " + response.Error);
        case ServerTokenResponseCode::InternalError:
            throw GooglePlayServerTokenException("Get Google Play Server Token Internal Exception : " + response.Error);
        case ServerTokenResponseCode::Timeout:
            throw ServerTokenTimeoutException();
        case ServerTokenResponseCode::NotAuthenticated:
            break;
    }
    throw NotAuthenticatedException();
}

// ---- registration

AuthorizationLoader::AuthorizationLoader(std::shared_ptr<AuthorizationContext> context, Register registerCall)
    : FlagLoader("AuthorizationLoader"), context_(std::move(context)), register_(std::move(registerCall)) {}
AuthorizationLoader::~AuthorizationLoader() = default;

void AuthorizationLoader::Begin() {
    nextRequestTime_ = 0.0f;
    if (!register_) {
        auto authManager = Locator().GetInstance<Net::AuthManager>();
        // No platform client id is known on this device: registration goes without check data.
        register_ = [authManager](Net::AuthDataPtr authData) {
            return authManager->Register(std::move(authData), nullptr);
        };
    }
    Locator().GetInstance<GameServicesManager>();
}

Net::AuthDataPtr AuthorizationLoader::PrepareAuthData() const {
    if (context_->AuthData) return context_->AuthData;
    if (const std::string accessToken = Net::AuthManager::ReadAccessToken(); !accessToken.empty()) {
        return std::make_shared<Net::AccessTokenAuthData>(accessToken);
    }
    std::shared_ptr<Meta::Managers::ISettingsLookup> settings;
    try {
        settings = Locator().GetInstance<Meta::Managers::ISettingsLookup>();
    } catch (const Ember::Exception&) {
        // No settings lookup: the token's built-in salt.
    }
    return std::make_shared<Net::LocalTokenAuthData>(GenerateToken(settings.get()));
}

void AuthorizationLoader::Process() {
    if (IsComplete()) return;
    if (!registration_) {
        const float now = Platform::Time::GameTime();
        if (now < nextRequestTime_) return;
        nextRequestTime_ = now + 1.0f;
        Net::AuthDataPtr authData = PrepareAuthData();
        loginType_ = authData->LoginType();
        registration_ = register_(std::move(authData));
    }
    if (!registration_->IsCompleted()) return;
    if (registration_->IsFaulted()) std::rethrow_exception(registration_->Exception());
    if (registration_->IsCanceled()) {
        Platform::Engine::Current()->LogError(
            Ember::Format("{0} failed, exception: {1}", Name(), Ember::ExceptionText(registration_->Exception())));
        registration_.reset();
        throw Ember::TaskCanceledException();
    }
    const Net::RegisterSuccessResponse reply = registration_->Result();
    context_->HandshakeToken = reply.Token.value_or("");
    MetricsWrapper::Instance().ReportEvent("login", {{"status", loginType_}});
    if (reply.NeedLink) Locator().GetInstance<BackgroundGPLinkTaskService>()->RunBackgroundLinkTask();
    if (!IsBlank(reply.AccessToken)) Net::AuthManager::WriteAccessToken(*reply.AccessToken);
    Complete();
}

// ---- handshake

HandshakeLoader::HandOff HandshakeLoader::DefaultHandOff() {
    return {
        {"CloudTimeManager",
         [](IServiceLocator& l, const AuthHandshakeResponse& r) {
             l.GetInstance<CloudTimeManager>()->Initialize(r.CurrentTimeStamp);
         }},
        {"PvpRegionManager",
         [](IServiceLocator& l, const AuthHandshakeResponse& r) {
             l.GetInstance<Arena::PvpRegionManager>()->SetRegion(r.Region.value_or(""));
         }},
        {"ServerRequestManager",
         [](IServiceLocator& l, const AuthHandshakeResponse& r) {
             l.GetInstance<Net::ServerRequestManager>()->SetToken(r.MatchmakingUrl.value_or(""), r.Token.value_or(""));
         }},
        {"GameServerRequestManager",
         [](IServiceLocator& l, const AuthHandshakeResponse& r) {
             l.GetInstance<Net::GameServerRequestManager>()->SetToken(r.ApiUrl.value_or(""), r.Token.value_or(""));
         }},
        {"ClanServerRequestManager",
         [](IServiceLocator& l, const AuthHandshakeResponse& r) {
             l.GetInstance<Net::ClanServerRequestManager>()->SetToken(r.ApiUrl.value_or(""), r.Token.value_or(""));
         }},
        {"ChatListeningService",
         [](IServiceLocator& l, const AuthHandshakeResponse& r) {
             l.GetInstance<ChatListeningService>()->SetToken(r.ChatUrl.value_or(""), r.Token.value_or(""));
         }},
        {"AuthInfoManager",
         [](IServiceLocator& l, const AuthHandshakeResponse& r) {
             auto info = l.GetInstance<Net::AuthInfoManager>();
             info->SetUserId(r.UserId.value_or(""));
             info->SetStatUserId(r.StatUserId.value_or(""));
             info->SetLastVersion(IsBlank(r.LastVersion) ? std::string_view() : std::string_view(*r.LastVersion));
         }},
        {"AuthFlagsService",
         [](IServiceLocator& l, const AuthHandshakeResponse& r) {
             auto flags = l.GetInstance<AuthFlagsService>();
             flags->SetFlags(r.Flags);
             flags->SetCommandHashingRate(r.JournalCheckSumPhase);
         }},
        {"GoogleCmpService",
         [](IServiceLocator& l, const AuthHandshakeResponse& r) {
             l.GetInstance<GoogleCmpService>()->SetCheckCmp(r.CheckGoogleCmp);
         }},
        {"AnalyticsStatDataEnhancerService",
         [](IServiceLocator& l, const AuthHandshakeResponse& r) {
             auto stats = l.GetInstance<AnalyticsStatDataEnhancerService>();
             std::optional<AnalyticsPayload> statData;
             if (r.StatData) statData = AndroidSendEventFacade::ParsePayload(boost::json::serialize(*r.StatData));
             stats->SetStatData(statData);
             MetricsWrapper::Instance().AddScopedEnhancer("AnalyticsStatDataEnhancerService", stats);
         }},
        {"EventHandshakeResponse",
         [](IServiceLocator&, const AuthHandshakeResponse& r) {
             EventHandshakeResponse event(r.ConfigsPath);
             ServiceBus::Instance().Publish(event);
         }},
    };
}

HandshakeLoader::HandshakeLoader(std::shared_ptr<AuthorizationContext> context, HandOff handOff, Request request)
    : FlagLoader(HandshakeName), context_(std::move(context)), handOff_(std::move(handOff)), request_(std::move(request)) {}
HandshakeLoader::~HandshakeLoader() = default;

void HandshakeLoader::Begin() {
    if (request_) return;
    auto handshakeManager = Locator().GetInstance<Net::AuthHandshakeManager>();
    request_ = [handshakeManager](const std::string& token) { return handshakeManager->Handshake(token); };
}

void HandshakeLoader::EvaluateResponse(const AuthHandshakeResponse& response) {
    const std::string error = response.Error.value_or("");
    // A log id is a failure whatever the code says.
    if (response.LogId && !response.LogId->empty()) {
        const std::string message =
            std::string(HandshakeName) + " Request failed, got LogId, error details: " + error + " " + *response.LogId;
        throw Ember::AggregateException(
            {std::make_exception_ptr(HandshakeException(message)),
             std::make_exception_ptr(ServerResponseException(response.ResponseCode, message, response.LogId))});
    }
    switch (response.ResponseCode) {
        case 200: return;
        case 417: throw PlayerIsBannedException(response.UserId.value_or(""));
        case 426: throw ApplicationVersionOutdatedException();
        case 427: throw ConfigsVersionOutdatedException(response.ConfigsUrl.value_or(""));
        case 428: throw ApplicationVersionDowngradeProhibitedException(response.UserId.value_or(""));
        case 503: throw MaintenanceException(response.MaintenanceTill - response.CurrentTimeStamp);
        default: break;
    }
    throw HandshakeException(Ember::Format("{0} Request failed, unknown responseCode: {1}, error details: {2}",
                                           HandshakeName, response.ResponseCode, error));
}

void HandshakeLoader::Process() {
    if (IsComplete()) return;
    if (!handshake_) {
        const float now = Platform::Time::GameTime();
        if (now < nextRequestTime_) return;
        nextRequestTime_ = now + 1.0f;
        handshake_ = request_(context_->HandshakeToken);
    }
    if (!handshake_->IsCompleted()) return;
    if (handshake_->IsFaulted()) {
        if (auto error = handshake_->Exception()) std::rethrow_exception(error);
        throw Ember::Exception("Task faulted");
    }
    if (handshake_->IsCanceled()) throw Ember::TaskCanceledException("HandshakeLoader canceled");
    const AuthHandshakeResponse response = handshake_->Result();
    Platform::Engine::Current()->Log(std::string(HandshakeName) + " succeed");
    EvaluateResponse(response);
    for (const HandOffStep& step : handOff_) step.Apply(Locator(), response);
    Complete();
}

// ---- game center

GameCenterAuthDataLoader::GameCenterAuthDataLoader(std::shared_ptr<AuthorizationContext> context, Request request)
    : FlagLoader("GameCenterAuthDataLoader"), context_(std::move(context)), request_(std::move(request)) {}
GameCenterAuthDataLoader::~GameCenterAuthDataLoader() = default;

void GameCenterAuthDataLoader::Begin() { task_ = request_(); }

void GameCenterAuthDataLoader::Process() {
    if (IsComplete() || !task_ || !task_->IsCompleted()) return;
    if (!task_->IsCompletedSuccessfully()) {
        if (auto error = task_->Exception()) std::rethrow_exception(error);
        throw Ember::TaskCanceledException();
    }
    context_->AuthData = task_->Result();
    Complete();
}

// ---- API address override

std::string ApiUrlOverrider::GetUrl(const std::string& url, int32_t variant) {
    if (variant < 0 || variant > 4) {
        throw Ember::ArgumentOutOfRangeException("variant", std::to_string(variant), "The variant is 0 to 4");
    }
    std::string result = url;
    if (variant > 0) {
        std::optional<std::string> setting;
        try {
            if (auto lookup = ServiceLocator::Instance().GetInstance<Meta::Managers::ISettingsLookup>()) {
                setting = lookup->Find(std::string(ApiUrlOverridesSetting));
            }
        } catch (const Ember::Exception&) {
            // No settings lookup: no alternatives.
        }
        std::vector<std::string> addresses;
        const std::string text = setting.value_or("");
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find_first_of(",; \t", start);
            const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!part.empty()) addresses.push_back(part);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        if (addresses.size() != 4) {
            throw Ember::InvalidOperationException(
                Ember::Format("The setting {0} must hold four addresses", ApiUrlOverridesSetting));
        }
        result = addresses[static_cast<size_t>(variant - 1)];
        // No token may go to an address the transport would refuse.
        Entry::ClientAddressPolicy().Check(result);
    }
    Platform::Engine::Current()->LogWarning("HandshakeLoader: Server ApiUrl override to " + result);
    return result;
}

}  // namespace Client::Startup
