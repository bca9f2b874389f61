/*
 * Collects the steps of an offer payout and carries them out in a fixed order. The builder methods
 * fetch the services and store the steps without granting anything; Apply then tags, grants the
 * currencies, publishes their event and runs the unit grant, whatever order the builders were
 * called in. The helpers turn a missing target or alias row into an exception while the plan is
 * still being built.
 */
#include "config/economy/OfferPayouts.h"

#include <any>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/OfferRow.h"
#include "config/economy/RewardTrack.h"
#include "records/core/PlacementToken.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"

namespace Model::Configs::Detail {

// Key "gold_1" and member "CurrencyId" give "Offer [ gold_1 ] has no valid CurrencyId".
void ThrowOfferNoValid(const std::string& key, std::string_view member) {
    throw Ember::GameDesignException(Ember::Format("Offer [ {0} ] has no valid {1}", key, member));
}

const AliasConfig& OfferAlias(IOffer::Locator& serviceLocator) {
    const AliasConfig* alias = RequireService<IConfigManager>(serviceLocator)->Alias();
    if (alias == nullptr) throw Ember::InvalidOperationException("The alias row is not loaded");
    return *alias;
}

// row is null for the kinds whose OfferRow has PassesRow false; the factory receives it as it is.
std::shared_ptr<Meta::Managers::IShopOffer> CreateShopOffer(
    Meta::Managers::ShopOfferKind kind, IOffer::Locator& serviceLocator,
    std::shared_ptr<Meta::Managers::SaveData::OfferData> saveData, const IOffer* row) {
    auto factory = RequireService<Meta::Managers::IShopOfferFactory>(serviceLocator);
    return factory->CreateOffer(kind, serviceLocator, std::move(saveData), row);
}

// A null owner counts as no tag: Apply tests tagOwner_ and then skips the analytics step.
OfferPayoutPlan& OfferPayoutPlan::Tag(IOffer::Locator& serviceLocator, const void* owner, std::string value) {
    analytics_ = RequireService<Meta::Managers::IAnalyticsManager>(serviceLocator);
    tagOwner_ = owner;
    tagValue_ = std::move(value);
    return *this;
}

OfferPayoutPlan& OfferPayoutPlan::Category(std::string category) {
    category_ = std::move(category);
    return *this;
}

OfferPayoutPlan& OfferPayoutPlan::Currency(IOffer::Locator& serviceLocator, const CurrencyConfig& currency,
                                           int32_t amount) {
    // Fetched with the first currency only, so a plan without currencies needs neither service.
    // Apply relies on this: a non-empty currencies_ means rewards_ and bus_ were set here.
    if (rewards_ == nullptr) {
        rewards_ = RequireService<Meta::Managers::IRewardManager>(serviceLocator);
        bus_ = RequireService<Meta::Core::Bus::IBusPublisher>(serviceLocator);
    }
    // Keeps the address, so the currency row must outlive the plan.
    currencies_.emplace_back(&currency, amount);
    return *this;
}

// There is one grant slot: a second call replaces the first grant, whereas repeated Currency calls
// add up.
OfferPayoutPlan& OfferPayoutPlan::Units(IOffer::Locator& serviceLocator, Grant grant) {
    gacha_ = RequireService<Meta::Managers::IGachaManager>(serviceLocator);
    grant_ = std::move(grant);
    return *this;
}

// Keeps no record of having run, so a second call on the same plan would pay again. The offer is
// held by reference and must still exist.
void OfferPayoutPlan::Apply() const {
    if (tagOwner_ != nullptr) {
        analytics_->AddPayloadField(tagOwner_, Meta::Managers::PayloadProperty::source, std::any(tagValue_));
    }
    if (!currencies_.empty()) {
        // One token is shared by the grants and the event below, which ties the delayed amounts to
        // that event.
        auto placement = std::make_shared<const Meta::Core::PlacementToken>();
        Meta::Economy::CurrencyChangeInfo info;
        info.Category = category_;
        info.ItemId = offer_.Key();
        // As configured, amounts of 0 included.
        for (const auto& [currency, amount] : currencies_) {
            rewards_->AddCurrencyDelayed(*currency, amount, placement, info);
        }
        // Published once, after the last currency has been added, however many there are.
        bus_->Publish(Meta::BusEvents::EventTransactionCurrencyDelayed(offer_.Key(), placement));
    }
    if (grant_) grant_(*gacha_);
}

}  // namespace Model::Configs::Detail
