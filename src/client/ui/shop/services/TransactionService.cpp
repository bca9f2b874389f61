/*
 * Builds purchases as step queues and runs them one after another. PurchaseOffer picks the steps
 * by the type of the price and appends the transaction to pending_; UpdateService, called once a
 * frame, starts the head, processes it and publishes its events. current_ remembers which
 * transaction was started last, so that Start is called when the head changes and not on every
 * frame.
 */
#include "client/ui/shop/services/TransactionService.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/shop/services/TransactionQueue.h"
#include "client/ui/shop/services/TransactionSteps.h"
#include "config/economy/IOffer.h"

namespace Client::Shop {

namespace {

using Meta::Managers::OfferPriceCurrency;
using Meta::Managers::OfferPriceInApp;

// An offer without a price has no price type to name.
std::string PriceTypeName(const Meta::Managers::IOfferPrice* price) {
    return price == nullptr ? std::string("null") : std::string(price->TypeName());
}

}  // namespace

TransactionService::TransactionService() = default;

TransactionService::~TransactionService() = default;

void TransactionService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

// The checks and the price switch come before the list is touched, so a call that throws queues
// nothing.
TransactionPtr TransactionService::PurchaseOffer(const std::shared_ptr<Meta::Managers::IShopOffer>& offer,
                                                 const TransactionSettings& settings) {
    if (offer == nullptr) throw Ember::ArgumentNullException("offer");
    if (locator_ == nullptr) throw Ember::InvalidOperationException("TransactionService is not initialised");
    const auto* price = offer->Price();
    TransactionPtr transaction;
    if (const auto* currency = dynamic_cast<const OfferPriceCurrency*>(price)) {
        // The restrictions are checked before the payout, and the save comes last so that it
        // includes the payout.
        std::vector<TransactionQueue::StepPtr> steps{
            std::make_shared<TransactionStepCheckRestrictions>(offer),
            std::make_shared<TransactionStepPayoutForCurrency>(*locator_, offer, *currency, settings),
            std::make_shared<TransactionStepSave>(*locator_, settings)};
        transaction = std::make_shared<TransactionQueue>(std::move(steps), settings);
    } else if (dynamic_cast<const OfferPriceInApp*>(price) != nullptr) {
        const auto productId = ProductIdOf(*offer->OfferConfig());
        // Paid out only after the store took the money; acknowledged once the payout is saved.
        auto receipt = std::make_shared<StorePurchaseReceipt>();
        // The first save runs before the store is asked for money, the second after the payout.
        // The store, payout and acknowledge steps share one receipt object, through which the
        // purchase result passes between them.
        std::vector<TransactionQueue::StepPtr> steps{
            std::make_shared<TransactionStepCheckRestrictions>(offer),
            std::make_shared<TransactionStepSave>(*locator_, settings),
            std::make_shared<TransactionStepStorePurchase>(productId.value_or(std::string()), receipt),
            std::make_shared<TransactionStepPayout>(*locator_, offer, settings, receipt),
            std::make_shared<TransactionStepSave>(*locator_, settings),
            std::make_shared<TransactionStepAcknowledgePurchase>(receipt)};
        // The queue gets settings built from the product id instead of the caller's; the save and
        // payout steps still receive the caller's.
        transaction = std::make_shared<TransactionQueue>(
            std::move(steps), TransactionSettings(TransactionAnalyticsContents::WithInapp(productId), false, false));
    } else {
        // An offer with no price ends here too, as both casts give null, and the message then
        // names the type "null".
        throw Ember::ArgumentOutOfRangeException(
            "Price", Ember::Format("Price type {0} is not supported in offer '{1}'", PriceTypeName(price),
                                   offer->OfferConfig()->Key()));
    }
    // The offer is attached to this transaction as analytics owner before it is queued, so the
    // field is in place when the steps run.
    AnalyticsManager::Instance()->AddPayloadField(Meta::Managers::IAnalyticsManager::OwnerOf(*transaction),
                                                  Meta::Managers::PayloadProperty::offer, offer);
    pending_.push_back(transaction);
    return transaction;
}

void TransactionService::AddTransaction(TransactionPtr transaction) {
    if (transaction == nullptr) throw Ember::ArgumentNullException("transaction");
    pending_.push_back(std::move(transaction));
}

// Asks about waiting transactions as well as the running one, so a source recognises its purchase
// as soon as it is queued.
bool TransactionService::IsMyTransactionSource(const ITransactionSource& source) const {
    for (const auto& transaction : pending_) {
        if (source.IsMyTransaction(*transaction)) return true;
    }
    return false;
}

void TransactionService::UpdateService() {
    if (pending_.empty()) return;
    // Held here: the list may change under the handlers below.
    const TransactionPtr transaction = pending_.front();
    auto& bus = ServiceBus::Instance();
    // current_ keeps its pointer after a transaction has ended. This holds the old object alive
    // until the next one starts, so a new transaction cannot reuse its address and be taken for
    // already started.
    if (transaction != current_) {
        transaction->Start();
        current_ = transaction;
        bus.Publish(EventTransactionStarted(transaction));
    }
    // A new transaction is started and processed for the first time in the same frame.
    transaction->Process();
    // Completion is tested before failure, so a transaction that reports both ends as done. New
    // ones are added at the back, so the front is still the one held here.
    if (transaction->IsDone()) {
        pending_.pop_front();
        bus.Publish(EventTransactionEnded(transaction));
    } else if (auto failure = transaction->Exception()) {
        pending_.pop_front();
        // A failure sends two events, failed and then ended; a listener that only needs to know
        // when a transaction is over can rely on the ended one.
        bus.Publish(EventTransactionFailed(transaction, failure));
        bus.Publish(EventTransactionEnded(transaction));
    }
}

TransactionPtr TransactionHelperUI::RunTransactionFromButton(TransactionService& service,
                                                             const std::shared_ptr<Meta::Managers::IShopOffer>& offer,
                                                             const TransactionSettings& settings) {
    // Throws for a null offer or an unsupported price, so the config below is read only for a
    // queued purchase and no click is tracked for a refused one.
    auto transaction = service.PurchaseOffer(offer, settings);
    const auto* config = offer->OfferConfig();
    const auto& analytics = AnalyticsManager::Instance();
    analytics->TrackEvent("offer_button_purchase", {{"category", config->AnalyticsCategory()},
                                                    {"offer_id", config->Key()},
                                                    {"screen", analytics->GetCurrentScreenForAnalytics()}});
    return transaction;
}

}  // namespace Client::Shop
