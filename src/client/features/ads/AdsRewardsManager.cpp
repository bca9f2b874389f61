/*
 * Runs one rewarded offer at a time for a context object. Play stores the context, ShowVideoOffer
 * decides between an ad and an immediate success, and the success or failure handler releases the
 * context at the end. Initialize must come first, since the offer uses the back end made there.
 */
#include "client/features/ads/AdsRewardsManager.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/AdEvents.h"
#include "client/features/ads/AdWrapper.h"
#include "client/features/ads/AdWrapperAndroidIOS.h"
#include "platform/Engine.h"

namespace Client {

IAdsContext::~IAdsContext() = default;

AdsRewardsManager::AdsRewardsManager() : isDaruv_(&IsDaruvSubscriptionActive) {}

AdsRewardsManager::~AdsRewardsManager() = default;

void AdsRewardsManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    auto engine = Platform::Engine::Current();
    auto& node = engine->CreateNode(std::string(Ember::ShortTypeName<AdsRewardsManager>()));
    engine->DontDestroyOnLoad(node);
    // Created through make_shared because the back end's callbacks rely on weak_from_this.
    ads_ = std::make_shared<AdWrapperAndroidIOS>();
    engine->AddComponent(node, ads_);
    ads_->InitializeInterstitialAds();
    ads_->InitializeRewardedAds();
}

void AdsRewardsManager::Play(const std::string& placement, std::shared_ptr<IAdsContext> context) {
    // The new context replaces the old one even when it turns out to be invalid; a null or invalid
    // one gets no offer.
    context_ = std::move(context);
    if (context_ && context_->IsValid()) ShowVideoOffer(placement);
}

void AdsRewardsManager::ShowVideoOffer(const std::string& placement) {
    // A subscriber gets the full success path, event included, without an ad.
    if (isDaruv_ && isDaruv_()) {
        VideoOfferSuccess(placement);
        return;
    }
    ads_->TryShowRewardedAd(
        placement, [this](const std::string& shown) { VideoOfferSuccess(shown); },
        [this](const std::string& shown) { VideoOfferFailure(shown); });
}

void AdsRewardsManager::VideoOfferSuccess(const std::string& placement) {
    // The event goes out before the context is told. An exception from either is logged here, and
    // the context is released all the same.
    try {
        EventAdsWatched watched(placement);
        ServiceBus::Instance().Publish(watched);
        if (context_) context_->ProcessShowResult();
    } catch (...) {
        LogManager::GetLogger("AdsRewardsManager")
            ->Error(Ember::Format("Error on ad '{0}' callback: {1}", placement,
                                  Ember::ExceptionText(std::current_exception())));
    }
    context_.reset();
}

// The context is let go without being told of the failure.
void AdsRewardsManager::VideoOfferFailure(const std::string&) { context_.reset(); }

// Does not cancel a running request: a later reward still publishes its event, but no context
// hears it.
void AdsRewardsManager::Finalization() { context_.reset(); }

}  // namespace Client
