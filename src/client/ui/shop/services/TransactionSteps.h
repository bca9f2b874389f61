#pragma once
// The steps a purchase runs, each a loader of the transaction's queue. They hold no game rules:
// they check the offer, change state only through meta commands, buy in the store and save.

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "client/core/ILoader.h"
#include "client/core/SimpleLoader.h"
#include "client/core/Task.h"
#include "client/core/TransactionSettings.h"
#include "platform/sdk/StoreService.h"
#include "services/IServiceLocator.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IShopOffer.h"

namespace Model::Configs {
class IOffer;
}

namespace Client {
class SaveService;
}

namespace Client::Shop {

using ShopOfferPtr = std::shared_ptr<Meta::Managers::IShopOffer>;
using Locator = Meta::Core::ServiceLocation::IServiceLocator;

// The store purchase of one transaction, from the store step to the acknowledgement. The
// receipt is a credential: it stays here and is never logged.
struct StorePurchaseReceipt {
    std::optional<Platform::StorePurchase> Purchase;
};

class TransactionStepCheckRestrictions final : public Startup::SimpleLoader {
public:
    explicit TransactionStepCheckRestrictions(ShopOfferPtr offer);
    ~TransactionStepCheckRestrictions() override;

protected:
    void Load() override;

private:
    ShopOfferPtr offer_;
};

class TransactionStepPayoutForCurrency final : public Startup::SimpleLoader {
public:
    TransactionStepPayoutForCurrency(Locator& locator, ShopOfferPtr offer, Meta::Managers::OfferPriceCurrency price,
                                     TransactionSettings settings);
    ~TransactionStepPayoutForCurrency() override;

protected:
    void Load() override;

private:
    Locator& locator_;
    ShopOfferPtr offer_;
    Meta::Managers::OfferPriceCurrency price_;
    TransactionSettings settings_;
};

// Saves to the server, or only schedules a local save. A network or server failure asks the
// player to retry or cancel; a retry waits 1 s and makes a new attempt the step's task.
class TransactionStepSave final : public Startup::ILoader {
public:
    static constexpr int RetryDelayMs = 1000;

    TransactionStepSave(Locator& locator, TransactionSettings settings);
    ~TransactionStepSave() override;

    std::string Name() const override { return "TransactionStepSave"; }
    bool IsComplete() const override { return isComplete_; }
    void Begin() override;
    void Process() override;
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return isComplete_ ? 1.0f : 0.0f; }

    // The attempts so far (tests).
    int Attempts() const;

    struct State;

private:
    Locator& locator_;
    TransactionSettings settings_;
    std::shared_ptr<State> state_;
    bool isComplete_ = false;
};

// Buys the offer's product in the store; complete only on success with a receipt. A product
// the store still lists as bought and unacknowledged is taken as it is, without a new charge.
class TransactionStepStorePurchase final : public Startup::ILoader {
public:
    TransactionStepStorePurchase(std::string productId, std::shared_ptr<StorePurchaseReceipt> receipt);
    ~TransactionStepStorePurchase() override;

    std::string Name() const override { return "TransactionStepStorePurchase"; }
    bool IsComplete() const override { return isComplete_; }
    void Begin() override;
    void Process() override;
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return isComplete_ ? 1.0f : 0.0f; }

private:
    struct Answer {
        std::optional<Platform::StorePurchaseResult> Result;
    };

    std::string productId_;
    std::shared_ptr<StorePurchaseReceipt> receipt_;
    std::shared_ptr<Answer> answer_;
    bool isComplete_ = false;
};

class TransactionStepPayout final : public Startup::SimpleLoader {
public:
    // With a receipt, the payout runs only once the store purchase holds one.
    TransactionStepPayout(Locator& locator, ShopOfferPtr offer, TransactionSettings settings,
                          std::shared_ptr<StorePurchaseReceipt> receipt = nullptr);
    ~TransactionStepPayout() override;

protected:
    void Load() override;

private:
    Locator& locator_;
    ShopOfferPtr offer_;
    TransactionSettings settings_;
    std::shared_ptr<StorePurchaseReceipt> receipt_;
};

// Tells the store the purchase was delivered, after the payout and its save.
class TransactionStepAcknowledgePurchase final : public Startup::SimpleLoader {
public:
    explicit TransactionStepAcknowledgePurchase(std::shared_ptr<StorePurchaseReceipt> receipt);
    ~TransactionStepAcknowledgePurchase() override;

protected:
    void Load() override;

private:
    std::shared_ptr<StorePurchaseReceipt> receipt_;
};

class TransactionStepTakeReward final : public Startup::SimpleLoader {
public:
    TransactionStepTakeReward(Locator& locator, const Model::Configs::IOffer& offerConfig);
    ~TransactionStepTakeReward() override;

protected:
    void Load() override;

private:
    Locator& locator_;
    const Model::Configs::IOffer& offerConfig_;
};

class TransactionStepDebugWait final : public Startup::ILoader {
public:
    explicit TransactionStepDebugWait(float waitSeconds);
    ~TransactionStepDebugWait() override;

    std::string Name() const override { return "TransactionStepDebugWait"; }
    bool IsComplete() const override { return isComplete_; }
    void Begin() override;
    void Process() override;
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return isComplete_ ? 1.0f : 0.0f; }

private:
    float waitSeconds_;
    double completeAt_ = 0.0;
    bool isComplete_ = false;
};

// The store's product id of the offer's SKU row; empty when it has none.
std::optional<std::string> ProductIdOf(const Model::Configs::IOffer& offerConfig);

}  // namespace Client::Shop
