#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "client/core/IAssetDeliveryApi.h"

namespace Client {

// Loads each (bundle name, asset name) once, both exactly as passed, and keeps the task for
// the process; concurrent requests share it. A failed or cancelled entry is dropped by the next
// request for it. The same names asked for as another type fail with InvalidCastException.
class AssetDeliveryApiBundlesCached final : public IAssetDeliveryApi {
public:
    explicit AssetDeliveryApiBundlesCached(std::unique_ptr<IAssetDeliveryApi> assetDeliveryApi);

    Tasks::Task<void> Prewarm() override;
    Tasks::Task<AssetPtr> LoadAssetOfTypeAsync(std::string bundleName, std::string assetName, AssetType type) override;
    // An entry whose asynchronous load is still running fails with InvalidOperationException.
    AssetPtr LoadAssetOfType(const std::string& bundleName, const std::string& assetName,
                             const AssetType& type) override;

private:
    struct Entry {
        AssetType Type;
        Tasks::Task<AssetPtr> Load;
    };
    // The live entry under the key, checked against the type; null when there is none.
    const Entry* Find(const std::pair<std::string, std::string>& key, const AssetType& type);

    std::unique_ptr<IAssetDeliveryApi> assetDeliveryApi_;
    std::map<std::pair<std::string, std::string>, Entry> cache_;
};

// Assets from the bundles of a bundle loader, by their lower-case names; each step is timed.
class AssetDeliveryApiBundles final : public IAssetDeliveryApi {
public:
    AssetDeliveryApiBundles(std::unique_ptr<IBundleLoader> bundleLoader, GameDataSource gameData);

    // Loads every bundle the template and sprite tables name, all at once.
    Tasks::Task<void> Prewarm() override;
    Tasks::Task<AssetPtr> LoadAssetOfTypeAsync(std::string bundleName, std::string assetName, AssetType type) override;
    AssetPtr LoadAssetOfType(const std::string& bundleName, const std::string& assetName,
                             const AssetType& type) override;

private:
    std::unique_ptr<IBundleLoader> bundleLoader_;
    GameDataSource gameData_;
};

// The editor's back end: a device build has no asset database.
class AssetDeliveryApiDatabase final : public IAssetDeliveryApi {
public:
    Tasks::Task<void> Prewarm() override { return Tasks::CompletedTask(); }
    Tasks::Task<AssetPtr> LoadAssetOfTypeAsync(std::string bundleName, std::string assetName, AssetType type) override;
    AssetPtr LoadAssetOfType(const std::string& bundleName, const std::string& assetName,
                             const AssetType& type) override;
};

// The cached back end over the platform's bundle loader on "android" and "ios"; any other
// platform is not supported.
class AssetDeliveryApiFactory final : public IAssetDeliveryApiFactory {
public:
    explicit AssetDeliveryApiFactory(GameDataSource gameData = {}) : gameData_(std::move(gameData)) {}
    std::unique_ptr<IAssetDeliveryApi> Create() override;

private:
    GameDataSource gameData_;
};

// ASCII letters lowered, everything else kept: the same on every device.
std::string ToLowerInvariant(std::string_view text);

}  // namespace Client
