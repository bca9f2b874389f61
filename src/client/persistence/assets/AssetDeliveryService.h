#pragma once

#include <memory>
#include <mutex>

#include "client/core/IAssetDeliveryApi.h"
#include "services/IServiceLocator.h"

namespace Client {

// The one entry point to the bundle back end, built by the factory on first use (once, also
// under concurrent first use) and kept.
class AssetDeliveryService final : public IAssetDeliveryApi, public Meta::Core::ServiceLocation::IServiceLocation {
public:
    // gameData: where the prewarm finds the template and sprite tables.
    explicit AssetDeliveryService(GameDataSource gameData = {});
    // Builds the back end with this factory in place of the platform's.
    explicit AssetDeliveryService(std::unique_ptr<IAssetDeliveryApiFactory> factory);

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    Tasks::Task<AssetPtr> LoadAssetOfTypeAsync(std::string bundleName, std::string assetName, AssetType type) override;
    AssetPtr LoadAssetOfType(const std::string& bundleName, const std::string& assetName,
                             const AssetType& type) override;
    Tasks::Task<void> Prewarm() override;

private:
    IAssetDeliveryApi& Api();

    std::unique_ptr<IAssetDeliveryApiFactory> factory_;
    std::mutex lock_;
    std::unique_ptr<IAssetDeliveryApi> assetDeliveryApi_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AssetDeliveryService, "Client.AssetDeliveryService")
