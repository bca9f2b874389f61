/*
 * Works out the badges for free and premium offers from the current state of the services each
 * time Get is called. Timers and bus events only announce that the answer may have changed. Init
 * and Tear form a pair guarded by isInitialized_, so repeated calls are harmless and a source can
 * be started again after Tear. The free-offer source also caches which offers the active bank
 * placements refer to, and its Get accepts no offer outside that set.
 */
#include "client/features/reminders/OfferReminderSources.h"

#include "base/Format.h"
#include "client/core/IActiveOfferPlacements.h"
#include "client/features/reminders/ReminderSourceSupport.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/IPlacementOffer.h"
#include "config/economy/PlacementOfferBankConfig.h"
#include "config/economy/PlacementOfferPremiumCampaignConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/LevelEvents.h"
#include "meta/progression/PremiumCampaignEvents.h"
#include "meta/progression/PremiumCampaignService.h"
#include "records/economy/OfferRegistryEvents.h"
#include "services/economy/IOfferCriteria.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IShopOffer.h"

namespace Client {

using ReminderSupport::KillTimer;
using ReminderSupport::RegisterTimer;
using ReminderSupport::Resolve;

namespace {

// A missing price or one of another kind fails the cast and counts as not free; only a currency
// price of exactly 0 passes.
bool IsFreeCurrencyPrice(const Meta::Managers::IShopOffer& offer) {
    const auto* price = dynamic_cast<const Meta::Managers::OfferPriceCurrency*>(offer.Price());
    return price != nullptr && price->Amount == 0;
}

}  // namespace

// ---- the shop's free offer

BankReminderFreeOfferSource::BankReminderFreeOfferSource() = default;

// Tear does nothing if the source is already stopped, but the key is kept, so the timer is killed
// once more under it, this time with the other flag. An empty key has no timer to kill.
BankReminderFreeOfferSource::~BankReminderFreeOfferSource() {
    Tear();
    if (!timerKey_.empty()) KillTimer(timerKey_, false);
}

// While the source is running, a second call is ignored even if it brings a different key. Sources
// alive together need different keys, or they share one timer name.
void BankReminderFreeOfferSource::Init(const std::string& timerKey) {
    if (isInitialized_) return;
    isInitialized_ = true;
    timerKey_ = TimerKeyPrefix + timerKey;
    // The callback captures this, so the timer must be gone before the source is; the repeat also
    // lets a cooldown that has run out show without an offers event.
    RegisterTimer(timerKey_, UpdateInterval, [this] { Notify(); });
    ServiceBus::Instance().Subscribe<Meta::BusEvents::EventOffersChanged>(this,
                                                                          &BankReminderFreeOfferSource::OnOffersChanged);
    // Fills the set at once, because until it holds something Get rejects every offer.
    RefreshContentOnOffersChanged();
}

void BankReminderFreeOfferSource::Tear() {
    if (!isInitialized_) return;
    isInitialized_ = false;
    KillTimer(timerKey_, true);
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventOffersChanged>(
        this, &BankReminderFreeOfferSource::OnOffersChanged);
}

// Clears before refilling so that offers of placements no longer active drop out.
void BankReminderFreeOfferSource::RefreshContentOnOffersChanged() {
    bankPageOffers_.clear();
    for (const auto* placement : Resolve<IActiveOfferPlacements>()->ActivePlacements()) {
        if (const auto* bank = dynamic_cast<const Model::Configs::PlacementOfferBankConfig*>(placement)) {
            bankPageOffers_.insert(bank->OfferRef());
        }
    }
}

// The first offer to pass all the tests decides the result, since the badge shows that something
// is free and not how many.
ReminderData BankReminderFreeOfferSource::Get() {
    // Every registered offer is a shop offer: walked in place, without a copy of the list.
    const auto service = Resolve<Meta::Managers::OfferService>();
    for (const auto& entry : service->Offers()) {
        const auto& offer = entry.second;
        if (offer == nullptr) continue;
        if (!IsFreeCurrencyPrice(*offer)) continue;
        if (offer->IsOnCooldown() || offer->IsBought()) continue;
        if (!bankPageOffers_.contains(offer->OfferConfig())) continue;
        const auto* criteria = offer->Criteria();
        // An offer without criteria counts as meeting them.
        if (criteria != nullptr && !criteria->IsCriteriaMet()) continue;
        return ReminderData::CreateFree(true);
    }
    return ReminderData::CreateEmpty();
}

// ---- an offer card

int32_t OfferCooldownFreeReminderSource::internalCounter_ = 0;

OfferCooldownFreeReminderSource::OfferCooldownFreeReminderSource() = default;

OfferCooldownFreeReminderSource::~OfferCooldownFreeReminderSource() {
    Tear();
    if (!id_.empty()) KillTimer(id_, false);
}

void OfferCooldownFreeReminderSource::Init() {
    if (isInitialized_) return;
    isInitialized_ = true;
    // The counter is shared by all instances and raised before use, so the first id ends in _1 and
    // the next in _2. Starting the same source again after Tear also takes a new number.
    id_ = Ember::Format("{0}_{1}", TimerKeyPrefix, ++internalCounter_);
    RegisterTimer(id_, UpdateInterval, [this] { Notify(); });
}

// Raises Updated right away instead of waiting for the timer. A null offer is allowed and makes
// Get return the empty reminder.
void OfferCooldownFreeReminderSource::SetContent(std::shared_ptr<Meta::Managers::IShopOffer> offer) {
    offer_ = std::move(offer);
    RaiseUpdated();
}

void OfferCooldownFreeReminderSource::Tear() {
    if (!isInitialized_) return;
    isInitialized_ = false;
    KillTimer(id_, true);
}

ReminderData OfferCooldownFreeReminderSource::Get() {
    if (offer_ == nullptr) return ReminderData::CreateEmpty();
    // A card with an offer gets a free reminder set to true or false: price 0 but on cooldown
    // gives false. Unlike the shop source, this one does not look at the offer's criteria.
    return ReminderData::CreateFree(IsFreeCurrencyPrice(*offer_) && !offer_->IsBought() && !offer_->IsOnCooldown());
}

// ---- lobby placements

PlacementReminderSource::PlacementReminderSource() = default;

PlacementReminderSource::~PlacementReminderSource() {
    Tear();
    if (!timerKey_.empty()) KillTimer(timerKey_, false);
}

void PlacementReminderSource::Init(const std::string& timerKey) {
    if (isInitialized_) return;
    isInitialized_ = true;
    timerKey_ = TimerKeyPrefix + timerKey;
    RegisterTimer(timerKey_, UpdateInterval, [this] { Notify(); });
}

void PlacementReminderSource::Tear() {
    if (!isInitialized_) return;
    isInitialized_ = false;
    KillTimer(timerKey_, true);
}

// Placements that are not lobby placements are skipped, and the first lobby one that asks for a
// reminder ends the search.
ReminderData PlacementReminderSource::Get() {
    auto& locator = ServiceLocator::Instance();
    for (const auto* placement : Resolve<IActiveOfferPlacements>()->ActivePlacements()) {
        const auto* lobby = dynamic_cast<const Model::Configs::IPlacementLobby*>(placement);
        if (lobby != nullptr && lobby->IsShowReminder(locator)) return ReminderData::CreateFree(true);
    }
    return ReminderData::CreateEmpty();
}

// ---- premium campaign

PremiumCampaignReminderSource::PremiumCampaignReminderSource() = default;
// Needs no Tear of its own, as the base class drops its subscriptions when it is destroyed.
PremiumCampaignReminderSource::~PremiumCampaignReminderSource() = default;

// Runs without a timer, so a change that raises none of these events stays unannounced. The visit
// event is among them because visiting the content clears the new mark.
void PremiumCampaignReminderSource::Init() {
    if (isInitialized_) return;
    isInitialized_ = true;
    ListenTo<Meta::Managers::EventLevelCompleted>();
    ListenTo<Meta::BusEvents::PremiumCampaign::EventPremiumCampaignRewardGathered>();
    ListenTo<Meta::BusEvents::PremiumCampaign::EventPremiumCampaignSetMarkedRewarded>();
    ListenTo<Meta::BusEvents::PremiumCampaign::EventPremiumCampaignSetBought>();
    ListenTo<Meta::BusEvents::EventContentVisited>();
}

void PremiumCampaignReminderSource::Tear() {
    if (!isInitialized_) return;
    isInitialized_ = false;
    StopListening();
}

// The new mark requires an active premium campaign placement and content not yet visited; a
// missing alias or content reference means not new.
ReminderData PremiumCampaignReminderSource::Get() {
    bool placed = false;
    for (const auto* placement : Resolve<IActiveOfferPlacements>()->ActivePlacements()) {
        if (dynamic_cast<const Model::Configs::PlacementOfferPremiumCampaignConfig*>(placement) != nullptr) {
            placed = true;
            break;
        }
    }
    bool isNew = false;
    if (placed) {
        const auto* alias = Resolve<Model::Configs::IConfigManager>()->Alias();
        const auto* content = alias != nullptr ? alias->ContentOfferCampaignLevelIdRef() : nullptr;
        isNew = content != nullptr && !Resolve<Meta::Managers::ContentManager>()->IsVisited(*content);
    }
    auto service = Resolve<Meta::Managers::PremiumCampaignService>();
    // Rewards count only after purchase. With 3 eligible rewards and unvisited content, a bought
    // campaign reports 3 plus the new mark, while one not bought reports the new mark alone.
    if (service->IsBought()) return {false, service->CountEligibleRewards(), false, false, isNew};
    return ReminderData::CreateNew(isNew);
}

}  // namespace Client
