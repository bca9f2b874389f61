#pragma once
// Runs every purchase as a transaction, one at a time, from the lobby root's frame: the head
// of the pending list starts, is processed once a frame, and leaves the list before its ended
// (and failed) event goes out. Main thread only.

#include <deque>
#include <memory>

#include "base/TypeName.h"
#include "client/core/IServiceLocationUpdate.h"
#include "client/core/ITransaction.h"
#include "client/core/TransactionSettings.h"
#include "services/IServiceLocator.h"
#include "services/economy/IShopOffer.h"

namespace Client::Shop {

class TransactionService final : public Meta::Core::ServiceLocation::IServiceLocation,
                                 public IServiceLocationUpdate {
public:
    TransactionService();
    ~TransactionService() override;

    // Keeps the locator the steps work through.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Queues the purchase of the offer at its price; starts nothing. A price that is neither a
    // currency nor a store price fails with ArgumentOutOfRangeException for "Price".
    TransactionPtr PurchaseOffer(const std::shared_ptr<Meta::Managers::IShopOffer>& offer,
                                 const TransactionSettings& settings);
    void AddTransaction(TransactionPtr transaction);

    bool IsAnyTransactionInProgress() const { return !pending_.empty(); }
    bool IsMyTransactionSource(const ITransactionSource& source) const;
    const std::deque<TransactionPtr>& PendingTransactions() const { return pending_; }

    void UpdateService() override;

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::deque<TransactionPtr> pending_;
    TransactionPtr current_;
};

// What offer windows that are their own transaction source call on a click.
class TransactionHelperUI {
public:
    // PurchaseOffer, then "offer_button_purchase" with the offer's category, key and the screen.
    static TransactionPtr RunTransactionFromButton(TransactionService& service,
                                                   const std::shared_ptr<Meta::Managers::IShopOffer>& offer,
                                                   const TransactionSettings& settings);
};

}  // namespace Client::Shop

EMBER_TYPE_NAME(Client::Shop::TransactionService, "Client.Shop.TransactionService")
