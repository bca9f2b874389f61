/*
 * Turns a watched rewarded ad into a chest time-skip event on the service bus. The count and the
 * reset time are read from the campaign chest manager fetched in Initialize, which must run before
 * either is asked for.
 */
#include "client/features/ads/AdsForChestsManager.h"

#include "client/core/ServiceBus.h"
#include "client/features/ads/AdWrapper.h"
#include "meta/economy/CampaignChestManager.h"
#include "records/economy/CampaignChestEvents.h"

namespace Client {

AdsForChestsManager::AdsForChestsManager() = default;
AdsForChestsManager::~AdsForChestsManager() = default;

void AdsForChestsManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    chests_ = serviceLocator.GetInstance<Meta::Managers::CampaignChestManager>();
}

int32_t AdsForChestsManager::TimesLeft() const { return chests_->AdsTimesLeft(); }
int64_t AdsForChestsManager::AdsResetTime() const { return chests_->AdsResetTime(); }

void AdsForChestsManager::WatchAdsForChest(const Model::Configs::CampaignChestConfig& chestConfig) {
    auto* ads = AdWrapper::Instance();
    // Without a live wrapper the request is dropped and no event follows.
    if (ads == nullptr) return;
    // The callback keeps only this pointer and uses it when the reward arrives, after this method
    // has returned, so the config must live until then.
    const auto* chest = &chestConfig;
    ads->TryShowRewardedAd(
        AdsPlacement,
        [chest](const std::string&) {
            Meta::Managers::EventChestTimeSkipByAds skipped(chest);
            ServiceBus::Instance().Publish(skipped);
        },
        nullptr);
}

}  // namespace Client
