#include "platform/sdk/StoreService.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "platform/Engine.h"

namespace Platform {

IStoreService::~IStoreService() = default;

RecordingStoreService::RecordingStoreService(std::shared_ptr<IEngine> engine, const PlatformSettings& settings,
                                             std::filesystem::path file)
    : engine_(std::move(engine)),
      queue_(*engine_),
      recorder_(std::move(file)),
      frames_(std::max(settings.StoreFrames, 1)),
      status_(StatusFromName(settings.StorePurchaseResult)),
      refusesPrices_(settings.StorePrices == "refused"),
      lookUps_(*engine_) {}

RecordingStoreService::~RecordingStoreService() = default;

StorePurchaseStatus RecordingStoreService::StatusFromName(std::string_view name) {
    if (name == "success") return StorePurchaseStatus::Success;
    if (name == "cancelled") return StorePurchaseStatus::Cancelled;
    if (name == "failed") return StorePurchaseStatus::Failed;
    if (name == "pending") return StorePurchaseStatus::Pending;
    throw Ember::ArgumentException("Unknown store purchase result '" + std::string(name) + "'");
}

std::string_view RecordingStoreService::NameOf(StorePurchaseStatus status) {
    switch (status) {
        case StorePurchaseStatus::Success: return "success";
        case StorePurchaseStatus::Cancelled: return "cancelled";
        case StorePurchaseStatus::Failed: return "failed";
        case StorePurchaseStatus::Pending: return "pending";
    }
    return "failed";
}

StorePriceAnswer RecordingStoreService::GetPrice(std::string_view productId) const {
    if (const auto found = prices_.find(productId); found != prices_.end()) return found->second;
    if (const auto found = lookedUp_.find(productId); found != lookedUp_.end()) return found->second;
    // A device store looks the product up once and answers in a later frame.
    const std::string id(productId);
    lookedUp_.emplace(id, StorePriceAnswer{});
    const StorePriceAnswer answer = refusesPrices_ ? StorePriceAnswer{StorePriceAnswer::Kind::Failed, {}}
                                                   : StorePriceAnswer{StorePriceAnswer::Kind::Known, StorePrice::StandIn()};
    lookUps_.Post(frames_, [this, id, answer] { lookedUp_[id] = answer; });
    return StorePriceAnswer{};
}

void RecordingStoreService::Purchase(std::string_view productId,
                                     std::function<void(const StorePurchaseResult&)> done) {
    const auto status = status_;
    recorder_.Record({"Purchase", {{"productId", productId}, {"result", NameOf(status)}}});
    StorePurchaseResult result;
    result.Status = status;
    if (status == StorePurchaseStatus::Success) {
        result.Purchase = StorePurchase{std::string(productId), "receipt-" + std::to_string(++purchases_)};
        unacknowledged_.push_back(*result.Purchase);
    }
    queue_.Post(frames_, [done = std::move(done), result = std::move(result)] {
        if (done) done(result);
    });
}

void RecordingStoreService::Acknowledge(const StorePurchase& purchase) {
    recorder_.Record({"Acknowledge", {{"productId", purchase.ProductId}, {"receipt", MaskedSdkKey}}});
    std::erase(unacknowledged_, purchase);
}

std::vector<StorePurchase> RecordingStoreService::UnacknowledgedPurchases() const { return unacknowledged_; }

std::shared_ptr<IStoreService> StoreService::Current() {
    return ProcessSlot<IStoreService>::Current([] {
        return std::make_shared<RecordingStoreService>(Engine::Current(), *PlatformSettings::Current(),
                                                       SdkRecorder::FileFor("store"));
    });
}

std::shared_ptr<IStoreService> StoreService::Install(std::shared_ptr<IStoreService> store) {
    return ProcessSlot<IStoreService>::Install(std::move(store));
}

}  // namespace Platform
