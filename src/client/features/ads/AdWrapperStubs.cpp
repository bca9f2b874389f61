/*
 * Implements two back ends that need no SDK: one refuses every show request by throwing, the other
 * plays a successful ad on the spot while its flag is set. Both answer within the call, with no
 * waiting or loading.
 */
#include "client/features/ads/AdWrapperStubs.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"

namespace Client {

// The interface's destructor is defined here, so whatever uses a back end must link this code too.
IAdWrapper::~IAdWrapper() = default;

AdWrapperDisabled::~AdWrapperDisabled() = default;

void AdWrapperDisabled::TryShowInterstitial(const std::string& placement) {
    throw Ember::NotSupportedException("AdWrapperDisabled should not call TryShowInterstitial at " + placement);
}

void AdWrapperDisabled::TryShowRewardedAd(const std::string& placement, PlacementCallback, PlacementCallback) {
    throw Ember::NotSupportedException("AdWrapperDisabled should not call TryShowRewardedAd at " + placement);
}

AdWrapperFake::~AdWrapperFake() = default;

void AdWrapperFake::TryShowInterstitial(const std::string& placement) {
    // With the flag off, the request ends silently.
    if (!adShow_) return;
    if (OnShowInterstitial) OnShowInterstitial(true);
    LogManager::GetLogger("AdWrapperFake")->Info(Ember::Format("AdWrapperFake: Interstitial Ad Show. Placement: {0}", placement));
}

// The failure callback is left unnamed because it is never called, not even with the flag off. The
// success callback runs before the listener and before this method returns.
void AdWrapperFake::TryShowRewardedAd(const std::string& placement, PlacementCallback callbackSuccess, PlacementCallback) {
    if (!adShow_) return;
    if (callbackSuccess) callbackSuccess(placement);
    if (OnShowRewardedAd) OnShowRewardedAd(true, placement);
    LogManager::GetLogger("AdWrapperFake")->Info(Ember::Format("AdWrapperFake: Rewarded Ad Show. Placement: {0}", placement));
}

}  // namespace Client
