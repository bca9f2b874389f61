#include "config/economy/OfferSubscriptionConfig.h"
#include "config/economy/OfferRowTargets.h"

#include "config/economy/OfferPayouts.h"
#include "records/economy/OfferTakenEvents.h"
#include "services/economy/IVipService.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferSubscriptionConfig, EMBER_OFFER_SUBSCRIPTION_MEMBERS)

void OfferSubscriptionConfig::CheckReward(Locator& serviceLocator) const {
    (void)Detail::RequireService<Meta::Managers::IVipService>(serviceLocator);
    (void)Detail::RequireService<Meta::Core::Bus::IBusPublisher>(serviceLocator);
}

void OfferSubscriptionConfig::TakeReward(Locator& serviceLocator) const {
    auto vip = Detail::RequireService<Meta::Managers::IVipService>(serviceLocator);
    auto bus = Detail::RequireService<Meta::Core::Bus::IBusPublisher>(serviceLocator);
    vip->AddSubscriptionDuration(SubscribtionType(), Duration());
    bus->Publish(Meta::BusEvents::EventOfferSubscriptionTaked(this));
}

}  // namespace Model::Configs
