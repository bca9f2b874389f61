#pragma once
// The device's app store: localised prices per product, purchases, acknowledgements and the
// purchases still waiting for one. The stand-in answers a purchase in a later frame as the
// settings or the test say, and records every call; receipts never reach a record in clear.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/app/FrameQueue.h"
#include "platform/sdk/SdkRecorder.h"

namespace Platform {

// A product's price as the store shows it.
struct StorePrice {
    // What the stand-in answers for a product the test has not priced.
    static StorePrice StandIn() { return {"$0.99", 0.99, "USD", true}; }

    std::string Text;
    double Value = 0.0;
    std::string IsoCurrencyCode;
    bool IsUsable = false;

    bool operator==(const StorePrice&) const = default;
};

// What the store knows of a product's price: nothing yet, a price, or a lasting failure.
struct StorePriceAnswer {
    enum class Kind { NotYet, Known, Failed };
    Kind State = Kind::NotYet;
    StorePrice Price;

    bool operator==(const StorePriceAnswer&) const = default;
};

enum class StorePurchaseStatus { Success, Cancelled, Failed, Pending };

// A bought product; the receipt is a credential.
struct StorePurchase {
    std::string ProductId;
    std::string Receipt;

    bool operator==(const StorePurchase&) const = default;
};

struct StorePurchaseResult {
    StorePurchaseStatus Status = StorePurchaseStatus::Failed;
    // Set on success.
    std::optional<StorePurchase> Purchase;
};

class IStoreService {
public:
    virtual ~IStoreService();
    virtual StorePriceAnswer GetPrice(std::string_view productId) const = 0;
    // done hears the answer in a later frame.
    virtual void Purchase(std::string_view productId, std::function<void(const StorePurchaseResult&)> done) = 0;
    virtual void Acknowledge(const StorePurchase& purchase) = 0;
    // Bought and not yet acknowledged, oldest first.
    virtual std::vector<StorePurchase> UnacknowledgedPurchases() const = 0;
};

class RecordingStoreService final : public IStoreService {
public:
    // Purchases end, and prices are answered, as settings says (StorePurchaseResult,
    // StorePrices, StoreFrames): a price the test has not set is looked up when first asked
    // and known, or refused, StoreFrames frames later.
    RecordingStoreService(std::shared_ptr<IEngine> engine, const PlatformSettings& settings,
                          std::filesystem::path file = {});
    ~RecordingStoreService() override;

    StorePriceAnswer GetPrice(std::string_view productId) const override;
    void Purchase(std::string_view productId, std::function<void(const StorePurchaseResult&)> done) override;
    void Acknowledge(const StorePurchase& purchase) override;
    std::vector<StorePurchase> UnacknowledgedPurchases() const override;

    // The test's choices, for calls made after them.
    void SetPrice(const std::string& productId, StorePriceAnswer answer) { prices_[productId] = std::move(answer); }
    void SetPurchaseStatus(StorePurchaseStatus status) { status_ = status; }
    // A purchase made earlier that was never acknowledged.
    void AddUnacknowledged(StorePurchase purchase) { unacknowledged_.push_back(std::move(purchase)); }
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }

    static StorePurchaseStatus StatusFromName(std::string_view name);
    static std::string_view NameOf(StorePurchaseStatus status);

private:
    std::shared_ptr<IEngine> engine_;
    FrameQueue queue_;
    SdkRecorder recorder_;
    int32_t frames_;
    StorePurchaseStatus status_;
    bool refusesPrices_;
    std::map<std::string, StorePriceAnswer, std::less<>> prices_;
    // The products whose price the store is looking up or has answered.
    mutable std::map<std::string, StorePriceAnswer, std::less<>> lookedUp_;
    mutable FrameQueue lookUps_;
    std::vector<StorePurchase> unacknowledged_;
    int32_t purchases_ = 0;
};

// The process's store; until one is installed, a recorder on Engine::Current() writing
// "<persistent>/sdk/store.jsonl".
class StoreService {
public:
    static std::shared_ptr<IStoreService> Current();
    static std::shared_ptr<IStoreService> Install(std::shared_ptr<IStoreService> store);
};

}  // namespace Platform
