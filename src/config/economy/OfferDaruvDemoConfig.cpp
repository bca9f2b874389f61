/*
 * Pays a demo offer made of subscription time and badges. It does not use the shared payout plan:
 * Plan collects the currency and three services, and TakeReward then extends the subscription,
 * credits the wallet and publishes the event, in that order.
 */
#include "config/economy/OfferDaruvDemoConfig.h"
#include "config/LocalizationConfig.h"
#include "config/economy/OfferRowTargets.h"
#include "config/economy/ResourceConfig.h"

#include "config/economy/AliasConfig.h"
#include "config/economy/OfferPayouts.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/OfferTakenEvents.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IVipService.h"

namespace Model::Configs {

namespace {

// Everything TakeReward needs, gathered up front so that a missing currency or service is found
// before the first grant.
struct DaruvPlan {
    // Not null: it is the address of the reference that RequireOfferTarget returned.
    const CurrencyConfig* Badges;
    std::shared_ptr<Meta::Managers::IVipService> Vip;
    std::shared_ptr<Meta::Managers::IPlayerWalletManager> Wallet;
    std::shared_ptr<Meta::Core::Bus::IBusPublisher> Bus;
};

DaruvPlan Plan(const OfferDaruvDemoConfig& row, IOffer::Locator& locator) {
    const AliasConfig& alias = Detail::OfferAlias(locator);
    // Braced initialisers are evaluated left to right, so the currency is required before the
    // services.
    return {&Detail::RequireOfferTarget(row, alias.BadgeX4CurrencyIdRef(), "BadgeX4CurrencyId"),
            Detail::RequireService<Meta::Managers::IVipService>(locator),
            Detail::RequireService<Meta::Managers::IPlayerWalletManager>(locator),
            Detail::RequireService<Meta::Core::Bus::IBusPublisher>(locator)};
}

}  // namespace

EMBER_CONFIG_DECLARATION(OfferDaruvDemoConfig, EMBER_OFFER_DARUV_DEMO_MEMBERS)

void OfferDaruvDemoConfig::CheckReward(Locator& serviceLocator) const { (void)Plan(*this, serviceLocator); }

void OfferDaruvDemoConfig::TakeReward(Locator& serviceLocator) const {
    const DaruvPlan plan = Plan(*this, serviceLocator);
    plan.Vip->AddSubscriptionDuration("daruvDemo", DurationInSeconds());
    Meta::Economy::CurrencyChangeInfo info;
    info.Category = "bank";
    info.ItemId = Key();
    // Straight to the wallet, past every limit.
    plan.Wallet->Add(*plan.Badges, Babdges4Count(), &info);
    // Published last, so subscribers are told once the subscription and wallet calls have
    // returned.
    plan.Bus->Publish(Meta::BusEvents::EventOfferDaruvDemoTaked(this));
}

}  // namespace Model::Configs
