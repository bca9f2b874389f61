/*
 * Turns a bundle name into a loaded bundle, by a route that depends on the platform. The factory
 * picks the route: in the editor a loader that refuses every request, on a device a caching loader
 * wrapped around a leaf loader that asks the platform for a single bundle. The caching loader
 * looks up dependencies and calls itself for each, while the leaf loaders know nothing of
 * dependencies or earlier requests. Its asynchronous and blocking calls share one map of tasks, so
 * a bundle loaded by either serves both. That map has no lock, so calls must not overlap on
 * different threads.
 */
#include "client/persistence/assets/BundleLoaders.h"

#include <utility>

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/persistence/assets/AssetDeliveryExceptions.h"
#include "client/persistence/assets/BundleDependencyProvider.h"
#include "platform/Application.h"
#include "platform/PlatformSettings.h"

namespace Client {
namespace {

// True only for a load that ended without a bundle; a running or successful one gives false and
// stays usable from the cache.
bool Settled(const Tasks::Task<BundlePtr>& task) { return task.IsFaulted() || task.IsCanceled(); }

}  // namespace

BundleLoaderCached::BundleLoaderCached(std::unique_ptr<IBundleLoader> bundleLoader,
                                       std::unique_ptr<IBundleDependencyProvider> bundleDependencyProvider)
    : bundleLoader_(std::move(bundleLoader)), bundleDependencyProvider_(std::move(bundleDependencyProvider)) {}

// The name is taken by value because the coroutine still needs it after suspending, when a
// caller's string may be gone.
Tasks::Task<BundlePtr> BundleLoaderCached::LoadAssetBundleAsync(std::string assetBundleName, BundleProgress) {
    if (const auto it = cache_.find(assetBundleName); it != cache_.end()) {
        if (!Settled(it->second)) {
            // Copied out of the map before suspending: while this call waits, another request may
            // erase or replace the entry and leave the iterator dangling.
            const Tasks::Task<BundlePtr> cached = it->second;
            co_return co_await cached;
        }
        cache_.erase(it);
    }
    const std::vector<std::string> dependencies = bundleDependencyProvider_->GetDependenciesRecursive(assetBundleName);
    const Tasks::Task<BundlePtr> own = bundleLoader_->LoadAssetBundleAsync(assetBundleName, nullptr);
    // Must come before the loop. If A needs B and B needs A, the nested request for A finds this
    // entry and waits only for A's own load; without it the two would request each other
    // endlessly.
    cache_.insert_or_assign(assetBundleName, own);
    for (const std::string& dependency : dependencies) {
        // Dependencies go through the cache too, so one shared by several bundles, or listed again
        // by a nested call, is not loaded twice.
        co_await LoadAssetBundleAsync(dependency, nullptr);
    }
    co_return co_await own;
}

BundlePtr BundleLoaderCached::LoadAssetBundle(const std::string& assetBundleName) {
    if (const auto it = cache_.find(assetBundleName); it != cache_.end()) {
        if (!Settled(it->second)) {
            // Failed and cancelled tasks were ruled out above, so a completed one holds a bundle
            // and Result has nothing to wait for.
            if (!it->second.IsCompleted()) {
                // Open in the design: waiting here would block the frames the load needs.
                throw Ember::InvalidOperationException(
                    Ember::Format("Bundle `{0}` is still loading asynchronously", assetBundleName));
            }
            return it->second.Result();
        }
        cache_.erase(it);
    }
    const std::vector<std::string> dependencies = bundleDependencyProvider_->GetDependenciesRecursive(assetBundleName);
    BundlePtr bundle = bundleLoader_->LoadAssetBundle(assetBundleName);
    // Wrapped as a finished task so that later asynchronous requests can await it. If the leaf
    // load throws, this line is not reached and the next request starts afresh.
    cache_.insert_or_assign(assetBundleName, Tasks::FromResult(bundle));
    for (const std::string& dependency : dependencies) {
        LoadAssetBundle(dependency);
    }
    return bundle;
}

Tasks::Task<BundlePtr> BundleLoaderFromAndroidAppBundle::LoadAssetBundleAsync(std::string assetBundleName,
                                                                             BundleProgress progress) {
    const auto request = Platform::AssetBundles::Current()->Retrieve(assetBundleName);
    while (!request->IsDone()) {
        // Progress is reported once per frame and only while the request is unfinished. A request
        // already done at the first check reports nothing, so a receiver must not count on a final
        // value.
        if (progress) progress(request->DownloadProgress());
        co_await Tasks::NextFrame();
    }
    // The error is read only after the loop, once the request has finished; code, status and
    // bundle name all travel in the exception.
    if (request->Error() != Platform::AssetDeliveryErrorCode::NoError) {
        throw PlayAssetDeliveryException(request->Error(), request->Status(), assetBundleName);
    }
    co_return request->Bundle();
}

BundlePtr BundleLoaderFromAndroidAppBundle::LoadAssetBundle(const std::string& assetBundleName) {
    const auto request = Platform::AssetBundles::Current()->Retrieve(assetBundleName);
    if (request->Error() != Platform::AssetDeliveryErrorCode::NoError) {
        throw PlayAssetDeliveryException(request->Error(), request->Status(), assetBundleName);
    }
    return request->Bundle();
}

std::string BundleLoaderFromStreamingBundles::BundlePath(const std::string& assetBundleName) {
    // The configured platform name is translated to the engine's name for it, which is the folder
    // name. Both loads build their path here, so they read the same file.
    return (Platform::Application::StreamingAssetsPath() / "AssetBundles" /
            Platform::AssetBundles::EnginePlatformName(Platform::PlatformSettings::Current()->PlatformName) /
            assetBundleName)
        .string();
}

Tasks::Task<BundlePtr> BundleLoaderFromStreamingBundles::LoadAssetBundleAsync(std::string assetBundleName,
                                                                             BundleProgress progress) {
    static const std::shared_ptr<ILog> log = LogManager::GetLogger<BundleLoaderFromStreamingBundles>();
    const std::string path = BundlePath(assetBundleName);
    log->Info(Ember::Format("[AssetDelivery] Loading `{0}`", path));
    const auto request = Platform::AssetBundles::Current()->LoadFromFileAsync(path);
    while (!request->IsDone()) {
        if (progress) progress(request->DownloadProgress());
        co_await Tasks::NextFrame();
    }
    // Two separate checks: a request may report an error of its own, or report success and still
    // carry no bundle. Callers therefore get a bundle or an exception, not null.
    if (!request->Succeeded()) {
        throw Ember::Exception("Asset delivery error: " + request->Error());
    }
    BundlePtr bundle = request->Bundle();
    if (!bundle) {
        throw Ember::Exception("Asset delivery error: bundle is null");
    }
    co_return bundle;
}

BundlePtr BundleLoaderFromStreamingBundles::LoadAssetBundle(const std::string& assetBundleName) {
    BundlePtr bundle = Platform::AssetBundles::Current()->LoadFromFile(BundlePath(assetBundleName));
    if (!bundle) {
        // Handing on no bundle would only fail later, at the first asset read from it.
        throw Ember::Exception("Asset delivery error: bundle is null");
    }
    return bundle;
}

Tasks::Task<BundlePtr> BundleLoaderEditorDatabase::LoadAssetBundleAsync(std::string, BundleProgress) {
    // Not a coroutine: it hands back a task that has already failed, so the caller meets the
    // exception on awaiting the task rather than on making the call.
    return Tasks::FromException<BundlePtr>(std::make_exception_ptr(
        Ember::Exception("No need in loading asset bundles when using `AssetDatabase` for loading assets")));
}

BundlePtr BundleLoaderEditorDatabase::LoadAssetBundle(const std::string&) {
    throw Ember::NotImplementedException("The method or operation is not implemented.");
}

std::string BundleLoaderEditorBundles::BundlePath(const std::string& assetBundleName) {
    // Throws for every name, so both loads of this class end here before the platform is asked for
    // a file.
    throw Ember::NotSupportedException(
        Ember::Format("Editor bundle paths are not available in a device build: `{0}`", assetBundleName));
}

Tasks::Task<BundlePtr> BundleLoaderEditorBundles::LoadAssetBundleAsync(std::string assetBundleName, BundleProgress) {
    const auto path = BundlePath(assetBundleName);
    co_return Platform::AssetBundles::Current()->LoadFromFile(path);
}

BundlePtr BundleLoaderEditorBundles::LoadAssetBundle(const std::string& assetBundleName) {
    return Platform::AssetBundles::Current()->LoadFromFile(BundlePath(assetBundleName));
}

std::unique_ptr<IBundleLoader> BundleLoaderFactory::Create() {
    // Tested before the platform name, so an editor set to "android" still gets the database
    // loader, and gets it without the cache.
    if (Platform::Application::IsEditor()) {
        return std::make_unique<BundleLoaderEditorDatabase>();
    }
    const std::string& platform = Platform::PlatformSettings::Current()->PlatformName;
    if (platform == "android") {
        return std::make_unique<BundleLoaderCached>(std::make_unique<BundleLoaderFromAndroidAppBundle>(),
                                                    std::make_unique<BundleDependencyProvider>());
    }
    if (platform == "ios") {
        return std::make_unique<BundleLoaderCached>(std::make_unique<BundleLoaderFromStreamingBundles>(),
                                                    std::make_unique<BundleDependencyProvider>());
    }
    // The names are compared exactly, so "Android" would also end here. For "windows" the message
    // reads: No `IBundleLoader` defined for `windows`.
    throw Ember::NotSupportedException(Ember::Format("No `{0}` defined for `{1}`", "IBundleLoader", platform));
}

}  // namespace Client
