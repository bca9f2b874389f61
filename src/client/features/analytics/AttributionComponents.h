#pragma once
// The install-attribution SDK's component (start, conversion callbacks, paid impressions to its
// ad-revenue module) and the social network's (start and activation). The start-up makes both
// once the player has given analytics consent; nothing about the player leaves before.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/sdk/RecordingServices.h"

namespace Meta::Core::ServiceLocation {
class IServiceLocator;
}

namespace Client {

class ReferrixObject final : public Platform::Component, public Platform::IConversionDataListener {
public:
    static constexpr const char* DevKeySetting = "sdk.AttributionDevKey";
    static constexpr const char* AppIdSetting = "sdk.AttributionAppId";

    ReferrixObject();
    ~ReferrixObject() override;

    // The account values from the settings lookup (empty without one); never logged.
    void ReadKeys(Meta::Core::ServiceLocation::IServiceLocator& locator);

    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    std::string macOSAppID;
    bool isDebug = false;
    bool getConversionData = true;

    // Whether any attribution component has started the SDK in this process.
    static bool IsSdkStarted();
    static void Reset();

    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

protected:
    void Start() override;

private:
    std::vector<int32_t> handlers_;
};

class SocialnetWrapper final : public Platform::Component {
public:
    SocialnetWrapper();
    ~SocialnetWrapper() override;

protected:
    void Start() override;

private:
    static void OnInitComplete();
};

// Makes the social network's and the attribution SDK's objects, kept across scene loads; the
// engine starts them on the next frame. Only after a given analytics consent.
void CreateAttributionObjects(Meta::Core::ServiceLocation::IServiceLocator& locator);

}  // namespace Client

EMBER_TYPE_NAME(Client::ReferrixObject, "Client.ReferrixObject")
EMBER_TYPE_NAME(Client::SocialnetWrapper, "Client.SocialnetWrapper")
