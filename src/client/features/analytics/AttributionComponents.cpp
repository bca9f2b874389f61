/*
 * Sets up two engine components, one for the attribution SDK and one for the social network SDK,
 * and starts each SDK from its component's Start. CreateAttributionObjects builds both nodes and
 * reads the attribution keys before attaching the component, since Start refuses to run without
 * them. Once started, ReferrixObject forwards paid ad impressions to the attribution SDK as
 * revenue until it is destroyed. Whether that SDK was started is kept in one process-wide flag
 * rather than in the object.
 */
#include "client/features/analytics/AttributionComponents.h"

#include <map>

#include <boost/json.hpp>

#include "base/Format.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "meta/core/ISettingsLookup.h"
#include "platform/Engine.h"
#include "platform/sdk/AdsService.h"
#include "platform/time/Time.h"

namespace Client {
namespace {

// Outlives the components: it stays true after a ReferrixObject is destroyed, until Reset clears
// it.
bool& SdkStarted() {
    static bool started = false;
    return started;
}

// The SDK's text-to-map parsing: the members of a JSON object as texts; anything else gives none.
std::map<std::string, std::string> ParseToMap(const std::string& text) {
    std::map<std::string, std::string> result;
    boost::system::error_code error;
    // With an error code passed in, malformed text is reported through it instead of by an
    // exception.
    const auto json = boost::json::parse(text, error);
    if (error || !json.is_object()) return result;
    for (const auto& member : json.as_object()) {
        // Strings are stored without their quotes and other values as JSON text: {"a":"x","b":5}
        // gives a = x and b = 5, and a nested object stays as its JSON.
        result[std::string(member.key())] =
            member.value().is_string() ? std::string(member.value().as_string()) : boost::json::serialize(member.value());
    }
    return result;
}

}  // namespace

ReferrixObject::ReferrixObject() = default;

ReferrixObject::~ReferrixObject() {
    // An object that registered no handlers returns before reaching for the ads service.
    if (handlers_.empty()) return;
    auto ads = Platform::AdsService::Current();
    for (const int32_t id : handlers_) ads->RemovePaidImpressionHandler(id);
}

void ReferrixObject::ReadKeys(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    auto lookup = FindService<Meta::Managers::ISettingsLookup>(locator);
    // Without a settings lookup the keys keep their current values. With one, a missing setting
    // becomes an empty key, which Start treats as not configured.
    if (!lookup) return;
    devKey = lookup->Find(DevKeySetting).value_or("");
    appID = lookup->Find(AppIdSetting).value_or("");
}

bool ReferrixObject::IsSdkStarted() { return SdkStarted(); }

void ReferrixObject::Reset() { SdkStarted() = false; }

void ReferrixObject::Start() {
    const auto log = LogManager::GetLogger("ReferrixObject");
    // Both keys are required, and no SDK call is made before this check. When both are empty the
    // warning names only the first.
    if (devKey.empty() || appID.empty()) {
        // The setting is named, never its value.
        log->Warning(Ember::Format("The attribution SDK is not started: {0} is empty", devKey.empty() ? DevKeySetting : AppIdSetting));
        return;
    }
    auto sdk = Platform::Attribution::Current();
    sdk->SetIsDebug(isDebug);
    std::shared_ptr<Platform::IConversionDataListener> listener;
    if (getConversionData) {
        // The listener pointer shares ownership of the whole component, so holding it keeps the
        // component alive. shared_from_this needs an object already owned by a shared_ptr, which
        // is why the component is created with make_shared.
        listener = std::shared_ptr<Platform::IConversionDataListener>(shared_from_this(),
                                                                       static_cast<Platform::IConversionDataListener*>(this));
    }
    sdk->Initialize(devKey, appID, listener);
    sdk->StartAdRevenue();
    sdk->SetAdRevenueDebug(isDebug);
    sdk->Start();
    // Set only after the SDK's Start has returned, so the early return above leaves the flag as it
    // was.
    SdkStarted() = true;
    auto ads = Platform::AdsService::Current();
    for (const auto format : {Platform::AdFormat::Interstitial, Platform::AdFormat::Rewarded, Platform::AdFormat::Banner,
                              Platform::AdFormat::MRec}) {
        // The handler captures the logger and not this, and looks up the attribution service when
        // an impression arrives. The returned id is kept so that the destructor can remove the
        // handler.
        handlers_.push_back(ads->AddPaidImpressionHandler(format, [log](const Platform::AdImpression& impression) {
            log->Info(Ember::Format("Referrix {0} {1}", "OnAdRevenuePaidEvent", impression.ToString()));
            Platform::Attribution::Current()->LogAdRevenue(impression.NetworkName, Platform::IAttribution::MediationNetwork,
                                                           impression.Revenue, "USD", {});
        }));
    }
}

void ReferrixObject::OnConversionDataSuccess(const std::string& data) {
    Platform::Attribution::Current()->Log("didReceiveConversionData", data);
    static_cast<void>(ParseToMap(data));
}

void ReferrixObject::OnConversionDataFail(const std::string& error) {
    Platform::Attribution::Current()->Log("didReceiveConversionDataWithError", error);
}

void ReferrixObject::OnAppOpenAttribution(const std::string& data) {
    Platform::Attribution::Current()->Log("onAppOpenAttribution", data);
    static_cast<void>(ParseToMap(data));
}

void ReferrixObject::OnAppOpenAttributionFailure(const std::string& error) {
    Platform::Attribution::Current()->Log("onAppOpenAttributionFailure", error);
}

void CreateAttributionObjects(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    auto engine = Platform::Engine::Current();
    auto& socialnet = engine->CreateNode("SocialnetWrapper");
    engine->AddComponent(socialnet, std::make_shared<SocialnetWrapper>());
    auto& referrixNode = engine->CreateNode("ReferrixObject");
    // This node is made persistent here, while SocialnetWrapper does the same for its own node in
    // Start.
    engine->DontDestroyOnLoad(referrixNode);
    auto referrix = std::make_shared<ReferrixObject>();
    referrix->ReadKeys(locator);
    engine->AddComponent(referrixNode, referrix);
}

SocialnetWrapper::SocialnetWrapper() = default;
SocialnetWrapper::~SocialnetWrapper() = default;

// The app is activated on either path: at once if the SDK is already initialised, otherwise from
// OnInitComplete.
void SocialnetWrapper::Start() {
    auto sdk = Platform::SocialNetwork::Current();
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
    } else {
        // The second callback ties game time to visibility: false sets the time scale to 0, which
        // freezes scaled time, and true sets it to 1.
        sdk->Initialize(&OnInitComplete, [](bool shown) { Platform::Time::SetTimeScale(shown ? 1.0f : 0.0f); });
    }
    Platform::Engine::Current()->DontDestroyOnLoad(*Node());
}

void SocialnetWrapper::OnInitComplete() {
    using Sdk = Platform::ISocialNetwork;
    const auto log = LogManager::GetLogger("SocialnetWrapper");
    auto sdk = Platform::SocialNetwork::Current();
    // The completion callback carries no result, so success has to be read from the SDK itself. On
    // failure nothing is activated or logged as an app event.
    if (!sdk->IsInitialized()) {
        log->Error("Failed to Initialize the Socialnet SDK");
        return;
    }
    sdk->ActivateApp();
    sdk->LogAppEvent(Sdk::AppActivatedEvent, std::nullopt,
                     {{Sdk::ContentIdParameter, "initialized"},
                      {Sdk::DescriptionParameter, "initialized app!"},
                      {Sdk::SuccessParameter, "1"}});
    // The result is only logged; nothing else depends on it.
    const bool tracking = sdk->SetAdvertiserTrackingEnabled(true);
    log->Info(Ember::Format("[Socialnet] advertiserTrackingSuccess = {0}", tracking));
}

}  // namespace Client
