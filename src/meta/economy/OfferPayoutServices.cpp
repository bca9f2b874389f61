/*
 * Registers one-time troops offers and grants offers that are paid for by an in-app purchase or in
 * game currency. Both services turn an offer key into a config row, let the row build the offer
 * over a new record, and rely on OfferService for what is already registered. Each payout path
 * runs its checks first, then grants, then counts the purchase, so a failed check stops it before
 * the grant. Initialize must run first, because the services keep the locator and look up further
 * managers only when a payout needs them.
 */
#include "meta/economy/OfferPayoutServices.h"

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/economy/CounterConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/OfferTroopsConfig.h"
#include "config/economy/PlacementOfferTroopsOneTimeConfig.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/state/CounterService.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/ICommandTimeManager.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IShopOffer.h"

namespace Meta::Managers {

namespace {

// A missing table and an unknown key both come back as null, so callers have one case to handle.
const Model::Configs::IOffer* FindOfferRow(Model::Configs::IConfigManager& configManager, const std::string& key) {
    auto* table = configManager.OfferTable();
    Model::Configs::IOffer* row = nullptr;
    if (table == nullptr || !table->TryGetValue(key, row)) return nullptr;
    return row;
}

// What Payout would refuse for the offer's data and row, before anything is granted.
void CheckPayout(const IShopOffer& offer) {
    // An offer that does not implement the check interface passes here and goes straight on to its
    // payout.
    if (const auto* check = dynamic_cast<const IShopOfferPayoutCheck*>(&offer)) check->CheckPayout();
}

}  // namespace

void OneTimeOfferService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    offers_ = Detail::Require<OfferService>(serviceLocator);
    time_ = Detail::Require<ICommandTimeManager>(serviceLocator);
}

void OneTimeOfferService::RegisterOneTimeOffer(const std::string& offerKey) {
    const Model::Configs::IOffer* row = FindOfferRow(*configManager_, offerKey);
    if (row == nullptr) {
        throw Ember::GameLogicMetaException("Offer is not found, " + offerKey);
    }
    // An offer counts as one-time only when some row of the placement table refers to it; without
    // that table the key is refused below.
    bool oneTime = false;
    if (auto* placements = configManager_->PlacementOfferTroopsOneTimeTable()) {
        for (const auto& entry : *placements) {
            const auto* named = entry.second->OfferIdRef();
            if (named != nullptr && named->Key() == offerKey) {
                oneTime = true;
                break;
            }
        }
    }
    if (!oneTime) {
        throw Ember::GameLogicMetaException("Offer " + offerKey + " is not one-time offer");
    }
    // The new offer is built before the old ones are removed, so a failure to create it leaves the
    // registered offers in place.
    auto record = std::make_shared<SaveData::OfferData>(offerKey, time_->Timestamp());
    std::shared_ptr<IShopOffer> offer = row->CreateOffer(*serviceLocator_, std::move(record));
    if (offer == nullptr) {
        throw Ember::GameDesignException("Can't create offer [" + offerKey + "]");
    }
    // Add ignores a key that is already registered, so an earlier copy of this same offer has to
    // go first. The -1 tells Add to store no due date.
    RemoveExistingOffers();
    offers_->Add(std::move(offer), -1);
}

void OneTimeOfferService::RemoveExistingOffers() {
    auto* placements = configManager_->PlacementOfferTroopsOneTimeTable();
    if (placements == nullptr) return;
    for (const auto& entry : *placements) {
        const auto& offerId = entry.second->OfferId();
        // The lookup comes first because Remove publishes its events even for a key that is not
        // registered.
        if (offerId.has_value() && offers_->GetOffer(*offerId) != nullptr) offers_->Remove(*offerId);
    }
}

void OfferPayoutService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    time_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    offers_ = Detail::Require<OfferService>(serviceLocator);
}

std::shared_ptr<IShopOffer> OfferPayoutService::GetForPayout(const std::string& offerKey) {
    if (auto offer = offers_->GetOffer(offerKey)) return offer;
    const Model::Configs::IOffer* row = FindOfferRow(*configManager_, offerKey);
    if (row == nullptr) return nullptr;
    return row->CreateOffer(*serviceLocator_, std::make_shared<SaveData::OfferData>(offerKey, time_->Timestamp()));
}

void OfferPayoutService::Payout(const std::string& offerKey) {
    std::shared_ptr<IShopOffer> offer = GetForPayout(offerKey);
    if (offer == nullptr) {
        throw Ember::GameLogicMetaException("Unable to find offer " + offerKey);
    }
    // The cast also gives null for an offer without a price, so only an in-app price gets past
    // this point.
    if (dynamic_cast<const OfferPriceInApp*>(offer->Price()) == nullptr) {
        throw Ember::GameLogicMetaException("Cannot payout offer for inapp " + offerKey);
    }
    // A grant that would fail part way is refused before anything changes.
    CheckPayout(*offer);
    // The counter, the payer mark and the criteria follow the grant, so a payout that throws
    // leaves them untouched.
    offer->Payout();
    CountPurchase(*offer);
    Detail::Require<PlayerManager>(*serviceLocator_)->MarkPlayerAsPayer();
    Detail::Require<InappPurchaseCriteriaProcessor>(*serviceLocator_)->Process();
    const Model::Configs::IOffer* row = offer->OfferConfig();
    if (row != nullptr && row->IsPromoFlag()) {
        Detail::Require<InappPurchaseFlagCriteriaProcessor>(*serviceLocator_)->Process(*row);
    }
}

void OfferPayoutService::Payout(const std::string& offerKey, const Economy::CurrencyChangeInfo& changeInfo) {
    std::shared_ptr<IShopOffer> offer = GetForPayout(offerKey);
    if (offer == nullptr) {
        throw Ember::GameLogicMetaException("Unable to find offer " + offerKey);
    }
    // Only a price with a currency row is accepted. Unlike the in-app path, this one neither marks
    // the player as a payer nor runs the in-app criteria.
    const auto* price = dynamic_cast<const OfferPriceCurrency*>(offer->Price());
    if (price == nullptr || price->Currency == nullptr) {
        throw Ember::GameLogicMetaException("Cannot payout offer for currency " + offerKey);
    }
    // A bought or refused offer, or a grant that would fail, costs nothing.
    offer->CheckRestrictions();
    CheckPayout(*offer);
    // Spend stands between the checks and the grant: on a false result the throw skips both Payout
    // and the counter.
    if (!Detail::Require<IPlayerWalletManager>(*serviceLocator_)->Spend(*price->Currency, price->Amount, &changeInfo)) {
        throw Ember::GameLogicMetaException("Not enough money for offer " + offerKey);
    }
    offer->Payout();
    CountPurchase(*offer);
}

void OfferPayoutService::CountPurchase(const IShopOffer& offer) {
    const Model::Configs::IOffer* row = offer.OfferConfig();
    // Counting is optional: an offer with no row or no counter reference is paid out without it.
    if (row == nullptr || row->PurchaseCounterIdRef() == nullptr) return;
    Detail::Require<CounterService>(*serviceLocator_)->AddValue(row->PurchaseCounterIdRef()->Key(), 1);
}

}  // namespace Meta::Managers
