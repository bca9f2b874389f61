#include "client/features/ads/AdWrapper.h"

#include "platform/time/Time.h"

namespace Client {

AdWrapper::AdWrapper() = default;
AdWrapper::~AdWrapper() = default;

void AdWrapper::Initialize() {
    initialized_ = true;
}

bool AdWrapper::IsAdsCall() const {
    return adsTs_ >= 0.0f && Platform::Time::RealtimeSinceStartup() < adsTs_;
}

}  // namespace Client
