#include "client/net/AuthHandshake.h"

#include <utility>
#include <vector>

#include "client/core/errors/CredentialMasking.h"
#include "client/core/errors/StartupExceptions.h"
#include "client/net/EngineWebRequestExtension.h"
#include "client/net/NetworkExceptions.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace Client::Net {

Platform::WebRequest::Headers AuthHandshakeRequest::ToWWWForm() const {
    return {{"authToken", AuthToken},
            {"bundleId", BundleId},
            {"version", Version},
            {"statUserId", StatUserId},
            {"contentVersion", std::to_string(ContentVersion)},
            {"statData", StatData}};
}

std::string AuthHandshakeResponse::ToString() const {
    const auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
    const std::vector<std::pair<const char*, std::string>> pairs = {
        {"ResponseCode", std::to_string(ResponseCode)},
        {"RetryAfterMs", std::to_string(RetryAfterMs)},
        {"ConfigsUrl", text(ConfigsUrl)},
        {"UserId", text(UserId)},
        {"Token", Token ? "***" : ""},
        {"StatUserId", text(StatUserId)},
        {"Region", text(Region)},
        {"CurrentTimeStamp", std::to_string(CurrentTimeStamp)},
        {"Flags", std::to_string(Flags)},
        {"Location", text(Location)},
        {"Error", text(Error)},
        {"MaintenanceTill", std::to_string(MaintenanceTill)},
        {"MatchmakingUrl", text(MatchmakingUrl)},
        {"LogId", text(LogId)},
        {"ApiUrl", text(ApiUrl)},
        {"ChatUrl", text(ChatUrl)},
        {"JournalCheckSumPhase", std::to_string(JournalCheckSumPhase)},
        {"ConfigsPath", text(ConfigsPath)},
        {"LastVersion", text(LastVersion)},
    };
    std::string out = "AuthHandshakeResponse: [";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const bool last = i + 1 == pairs.size();
        out += pairs[i].first;
        out += last ? " : " : ": ";
        out += pairs[i].second;
        out += last ? "]" : ", ";
    }
    return out;
}

AuthHandshakeRequestManager::AuthHandshakeRequestManager(AuthServiceSettingsSource settings)
    : settings_(std::move(settings)) {}

Tasks::Task<AuthHandshakeResponse> AuthHandshakeRequestManager::Request(AuthHandshakeRequest data,
                                                                        std::string address) {
    if (address.empty()) {
        address = settings_().HandshakeUrl;
    }
    auto request = Platform::WebRequest::PostForm(std::move(address), data.ToWWWForm());
    request->SetTimeout(TimeoutSeconds);
    // Only the reply's own "location" may move the handshake, and only to an allowed address.
    request->SetRedirectLimit(0);
    request->Send();
    while (!request->IsDone()) {
        co_await Tasks::TaskScheduler::Main().NextFrame();
    }
    if (!EngineWebRequestExtension::IsValidResult(*request)) {
        throw NetworkException(FailedWebRequest{request->Url(), request->Error(), request->ResponseCode()});
    }
    const std::string text = request->Text();
    request.reset();
    try {
        co_return Reader::ReadText<AuthHandshakeResponse>(text);
    } catch (const std::exception&) {
        // The reply holds the game token: shown masked, or by its size when it is no JSON.
        Platform::Engine::Current()->LogError("AuthHandshakeRequestManager exception, raw result: " +
                                              DescribeReply(text));
        throw;
    }
}

AuthHandshakeManager::AuthHandshakeManager(std::shared_ptr<AuthHandshakeRequestManager> requestManager,
                                           ServiceAddressPolicy addressPolicy)
    : requestManager_(std::move(requestManager)), addressPolicy_(std::move(addressPolicy)) {}

Tasks::Task<AuthHandshakeResponse> AuthHandshakeManager::Handshake(std::string authToken) {
    const AuthServiceSettings settings = requestManager_->Settings();
    std::string address = settings.HandshakeUrl;
    for (int32_t tries = 0;; ++tries) {
        if (tries >= MaxRedirectsCount) {
            throw Startup::HandshakeException("Too many redirects");
        }
        if (!address.empty() && !addressPolicy_.Accepts(address)) {
            const auto parsed = ServiceAddressPolicy::ParseAddress(address);
            throw Startup::HandshakeException("Redirect to an address that is not allowed: " +
                                              (parsed ? parsed->Host : address));
        }
        const float now = Platform::Time::RealtimeSinceStartup();
        if (nextRequestTs_ > now) {
            co_await Tasks::Delay(nextRequestTs_ - now, Tasks::DelayClock::RealTime);
        }
        AuthHandshakeRequest request{authToken,
                                     Platform::Application::Identifier(),
                                     Platform::Application::Version(),
                                     "",
                                     settings.ContentVersion,
                                     ""};
        auto sending = requestManager_->Request(std::move(request), address);
        AuthHandshakeResponse reply = co_await sending;
        if (reply.RetryAfterMs > 0) {
            nextRequestTs_ =
                Platform::Time::RealtimeSinceStartup() + static_cast<float>(reply.RetryAfterMs) / 1000.0F;
        }
        if (reply.ResponseCode != 302) {
            co_return reply;
        }
        address = reply.Location.value_or("");
    }
}

}  // namespace Client::Net
