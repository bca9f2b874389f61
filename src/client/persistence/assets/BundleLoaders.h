#pragma once

#include <map>
#include <memory>
#include <string>

#include "client/core/IAssetDeliveryApi.h"

namespace Client {

// Loads each bundle once, with the bundles it depends on, and keeps it for the process. The
// cache holds the leaf load of the one bundle, stored before its dependencies are awaited, so
// a dependency cycle ends at the first repeated bundle. A failed or cancelled entry is dropped
// by the next request for it.
class BundleLoaderCached final : public IBundleLoader {
public:
    BundleLoaderCached(std::unique_ptr<IBundleLoader> bundleLoader,
                       std::unique_ptr<IBundleDependencyProvider> bundleDependencyProvider);

    // The progress receiver is not used.
    Tasks::Task<BundlePtr> LoadAssetBundleAsync(std::string assetBundleName, BundleProgress progress) override;
    // A bundle whose asynchronous load is still running fails with InvalidOperationException.
    BundlePtr LoadAssetBundle(const std::string& assetBundleName) override;

private:
    std::unique_ptr<IBundleLoader> bundleLoader_;
    std::unique_ptr<IBundleDependencyProvider> bundleDependencyProvider_;
    std::map<std::string, Tasks::Task<BundlePtr>, std::less<>> cache_;
};

// Retrieves a bundle by name from the platform's asset delivery.
class BundleLoaderFromAndroidAppBundle final : public IBundleLoader {
public:
    Tasks::Task<BundlePtr> LoadAssetBundleAsync(std::string assetBundleName, BundleProgress progress) override;
    BundlePtr LoadAssetBundle(const std::string& assetBundleName) override;
};

// Reads "AssetBundles/<engine platform name>/<bundle>" under the package folder.
class BundleLoaderFromStreamingBundles final : public IBundleLoader {
public:
    Tasks::Task<BundlePtr> LoadAssetBundleAsync(std::string assetBundleName, BundleProgress progress) override;
    BundlePtr LoadAssetBundle(const std::string& assetBundleName) override;

    static std::string BundlePath(const std::string& assetBundleName);
};

// The editor's loaders; a device build has no asset database and no editor bundle paths.
class BundleLoaderEditorDatabase final : public IBundleLoader {
public:
    Tasks::Task<BundlePtr> LoadAssetBundleAsync(std::string assetBundleName, BundleProgress progress) override;
    BundlePtr LoadAssetBundle(const std::string& assetBundleName) override;
};

class BundleLoaderEditorBundles final : public IBundleLoader {
public:
    Tasks::Task<BundlePtr> LoadAssetBundleAsync(std::string assetBundleName, BundleProgress progress) override;
    BundlePtr LoadAssetBundle(const std::string& assetBundleName) override;

private:
    static std::string BundlePath(const std::string& assetBundleName);
};

// The cached loader over the platform's leaf loader: delivery on "android", the package's
// bundles on "ios"; any other platform is not supported.
class BundleLoaderFactory final : public IBundleLoaderFactory {
public:
    std::unique_ptr<IBundleLoader> Create() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BundleLoaderFromStreamingBundles, "Client.BundleLoaderFromStreamingBundles")
