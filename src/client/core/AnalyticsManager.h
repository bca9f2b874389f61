#pragma once
// The client's analytics reporter as the meta rules see it: payload fields filed by the rules
// wait here, per owner, until the next report about that owner takes them.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "services/IAnalyticsManager.h"

namespace Client {

class AnalyticsManager final : public Meta::Managers::IAnalyticsManager {
public:
    using Payload = std::map<Meta::Managers::PayloadProperty, std::any>;

    // The process-wide reporter.
    static const std::shared_ptr<AnalyticsManager>& Instance();

    void AddPayloadField(const void* owner, Meta::Managers::PayloadProperty property, std::any value) override;
    void CopyPayloadField(const void* fromOwner, const void* toOwner,
                          Meta::Managers::PayloadProperty property) override;

    // Subscribes the reporter to the game event groups it reports; their handlers come with the
    // analytics features, so for now it only marks the reporter started.
    void Initialize();
    bool IsInitialized() const;

    // The user profile attributes go to the SDK from now on; their fields come with the
    // analytics feature.
    void EnableUserProfileAttributes();
    bool IsUserProfileAttributesEnabled() const;

    // The fields filed for owner, which are then forgotten.
    Payload TakePayload(const void* owner);

    using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;
    // Through MetricsWrapper, which holds every event until the player's consent is known.
    void TrackEvent(const std::string& name, Parameters parameters);

    // "LoadingScreen" until the game is loaded; then what the screen source names (the top
    // window or popup, else the current screen or page).
    std::string GetCurrentScreenForAnalytics() const;
    void SetGameLoaded(bool isLoaded);
    void SetScreenSource(std::function<std::string()> source);

private:
    mutable std::mutex lock_;
    bool initialized_ = false;
    bool userProfileAttributes_ = false;
    std::map<const void*, Payload> payloads_;
    bool gameLoaded_ = false;
    std::function<std::string()> screenSource_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AnalyticsManager, "Client.AnalyticsManager")
