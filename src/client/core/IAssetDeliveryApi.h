#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "platform/Resource.h"
#include "platform/resources/AssetBundles.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Client {

using AssetPtr = std::shared_ptr<const Platform::Resource>;
using BundlePtr = std::shared_ptr<Platform::AssetBundle>;

// The engine asset type a load asks for: its identity, its short name for messages, and the
// test that a loaded resource is one.
struct AssetType {
    std::type_index Index;
    std::string Name;
    bool (*Accepts)(const Platform::Resource& resource);

    template <Ember::HasTypeName T>
    static AssetType Of() {
        const std::string_view full = Ember::TypeName<T>();
        const auto dot = full.rfind('.');
        return AssetType{typeid(T), std::string(dot == std::string_view::npos ? full : full.substr(dot + 1)),
                         [](const Platform::Resource& r) { return dynamic_cast<const T*>(&r) != nullptr; }};
    }
    bool operator==(const AssetType& other) const { return Index == other.Index; }
};

struct AssetBundleConstants {
    // The bundle of the settings assets.
    static constexpr const char* main = "main";
};

// Where the prewarm finds the template and sprite tables: the current game data.
using GameDataSource = std::function<std::shared_ptr<Model::Configs::IConfigManager>()>;

// Single assets by bundle name and asset name; the typed loads go through the untyped ones.
class IAssetDeliveryApi {
public:
    virtual ~IAssetDeliveryApi() = default;

    template <Ember::HasTypeName T>
    Tasks::Task<std::shared_ptr<const T>> LoadAssetAsync(std::string bundleName, std::string assetName) {
        AssetType type = AssetType::Of<T>();
        AssetPtr asset = co_await LoadAssetOfTypeAsync(bundleName, assetName, std::move(type));
        co_return std::static_pointer_cast<const T>(asset);
    }
    template <Ember::HasTypeName T>
    std::shared_ptr<const T> LoadAsset(const std::string& bundleName, const std::string& assetName) {
        return std::static_pointer_cast<const T>(LoadAssetOfType(bundleName, assetName, AssetType::Of<T>()));
    }
    virtual Tasks::Task<void> Prewarm() = 0;

    // A resource of the type, or a failure; never one of another type.
    virtual Tasks::Task<AssetPtr> LoadAssetOfTypeAsync(std::string bundleName, std::string assetName,
                                                       AssetType type) = 0;
    virtual AssetPtr LoadAssetOfType(const std::string& bundleName, const std::string& assetName,
                                     const AssetType& type) = 0;
};

class IAssetDeliveryApiFactory {
public:
    virtual ~IAssetDeliveryApiFactory() = default;
    virtual std::unique_ptr<IAssetDeliveryApi> Create() = 0;
};

// Receives download fractions from 0 to 1.
using BundleProgress = std::function<void(float)>;

class IBundleLoader {
public:
    virtual ~IBundleLoader() = default;
    virtual Tasks::Task<BundlePtr> LoadAssetBundleAsync(std::string assetBundleName, BundleProgress progress) = 0;
    virtual BundlePtr LoadAssetBundle(const std::string& assetBundleName) = 0;
};

class IBundleLoaderFactory {
public:
    virtual ~IBundleLoaderFactory() = default;
    virtual std::unique_ptr<IBundleLoader> Create() = 0;
};

class IBundleDependencyProvider {
public:
    virtual ~IBundleDependencyProvider() = default;
    virtual std::vector<std::string> GetDependenciesRecursive(const std::string& assetBundleName) = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IAssetDeliveryApi, "Client.IAssetDeliveryApi")
