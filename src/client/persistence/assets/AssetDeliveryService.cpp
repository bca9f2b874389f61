/*
 * Forwards asset requests to a back end that it creates through a factory on first need. Each
 * public call goes through Api(), so whichever comes first, a load or a prewarm, triggers the
 * creation.
 */
#include "client/persistence/assets/AssetDeliveryService.h"

#include "client/persistence/assets/AssetDeliveryApi.h"

namespace Client {

AssetDeliveryService::AssetDeliveryService(GameDataSource gameData)
    : factory_(std::make_unique<AssetDeliveryApiFactory>(std::move(gameData))) {}

AssetDeliveryService::AssetDeliveryService(std::unique_ptr<IAssetDeliveryApiFactory> factory)
    : factory_(std::move(factory)) {
    // Tests the member, since the parameter has been moved from. A null factory thus fails here
    // and not at the first load.
    if (!factory_) throw Ember::ArgumentNullException("factory");
}

IAssetDeliveryApi& AssetDeliveryService::Api() {
    // Covers the check and the creation together. If Create throws, the pointer stays empty and
    // the next call tries again.
    std::lock_guard guard(lock_);
    if (!assetDeliveryApi_) {
        assetDeliveryApi_ = factory_->Create();
    }
    return *assetDeliveryApi_;
}

Tasks::Task<AssetPtr> AssetDeliveryService::LoadAssetOfTypeAsync(std::string bundleName, std::string assetName,
                                                                AssetType type) {
    return Api().LoadAssetOfTypeAsync(std::move(bundleName), std::move(assetName), std::move(type));
}

AssetPtr AssetDeliveryService::LoadAssetOfType(const std::string& bundleName, const std::string& assetName,
                                               const AssetType& type) {
    return Api().LoadAssetOfType(bundleName, assetName, type);
}

Tasks::Task<void> AssetDeliveryService::Prewarm() { return Api().Prewarm(); }

}  // namespace Client
