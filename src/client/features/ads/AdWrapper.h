#pragma once
// The game's entry point for full-screen ads: a scene singleton that the start-up attaches to
// the ad SDK once the SDK has heard the consent answer. Showing ads comes with the ads feature.

#include "base/TypeName.h"
#include "client/core/IAdWrapper.h"
#include "client/core/SceneSingleton.h"

namespace Client {

class AdWrapper final : public SceneSingleton<AdWrapper>, public IAdWrapper {
public:
    // Seconds after a show during which an ad may still be on screen.
    static constexpr float AdsTime = 60.0f;

    AdWrapper();
    ~AdWrapper() override;

    // Attaches the ad back end; once only.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    bool IsAdsCall() const override;

private:
    bool initialized_ = false;
    // End of the ad window in real seconds since start-up; -1 while closed.
    float adsTs_ = -1.0f;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AdWrapper, "Client.AdWrapper")
