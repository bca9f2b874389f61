/*
 * Loads assets out of bundles through two layers that share one interface. On a device the factory
 * puts a cache in front of the bundle back end; a request goes to the cache first and, on a miss,
 * on to the bundle loader, the bundle and then the asset, whose type is checked before it is
 * returned. The cache stores tasks rather than assets, so the synchronous and asynchronous paths
 * can share entries. In the editor the factory gives a back end that refuses loads.
 */
#include "client/persistence/assets/AssetDeliveryApi.h"

#include <set>
#include <vector>

#include "base/Format.h"
#include "client/core/DurationReporter.h"
#include "client/persistence/assets/AssetDeliveryExceptions.h"
#include "client/persistence/assets/BundleLoaders.h"
#include "config/IConfigManager.h"
#include "config/economy/BundleConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/Application.h"
#include "platform/PlatformSettings.h"

namespace Client {
namespace {

constexpr const char* kTimingCaller = "LoadAssetAsync";

// A load still running is not dropped, so later requests can join it.
bool Dropped(const Tasks::Task<AssetPtr>& task) { return task.IsFaulted() || task.IsCanceled(); }

// Shared by both load paths of the bundle back end. The path in the message is the lower-cased
// name, which may differ from what the caller passed.
[[noreturn]] void ThrowNotOfType(const std::string& assetPath, const std::string& bundleName, const AssetType& type) {
    throw Ember::Exception(Ember::Format("Asset `{0}` was not loaded from bundle `{1}`, failed to cast to {2}",
                                         assetPath, bundleName, type.Name));
}

// The bundle name a row's reference gives, if any.
template <typename Row>
void AddBundleNames(Model::Configs::ConfigTable<Row>* table, std::set<std::string>& seen,
                    std::vector<std::string>& names) {
    // A null table simply adds no names.
    if (!table) return;
    for (auto&& entry : *table) {
        const Row& row = *entry.second;
        if (!row.Bundle() || row.Bundle()->empty()) continue;
        // The name comes from the row that the reference resolves to, not from the row's own
        // Bundle() text, so a reference that leads nowhere is skipped.
        const auto* bundle = row.BundleRef();
        if (!bundle || !bundle->Name() || bundle->Name()->empty()) continue;
        // The set finds duplicates and the vector keeps first-seen order: rows naming ui, fx, ui
        // give ui, fx.
        if (seen.insert(*bundle->Name()).second) names.push_back(*bundle->Name());
    }
}

}  // namespace

std::string ToLowerInvariant(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        // A fixed range test avoids the locale that std::tolower depends on. For example 'C' is
        // 67, and 67 - 65 + 97 = 99, which is 'c'; bytes of non-ASCII characters fall outside the
        // range.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

AssetDeliveryApiBundlesCached::AssetDeliveryApiBundlesCached(std::unique_ptr<IAssetDeliveryApi> assetDeliveryApi)
    : assetDeliveryApi_(std::move(assetDeliveryApi)) {}

// Passes straight through: prewarming adds nothing to cache_.
Tasks::Task<void> AssetDeliveryApiBundlesCached::Prewarm() { return assetDeliveryApi_->Prewarm(); }

const AssetDeliveryApiBundlesCached::Entry* AssetDeliveryApiBundlesCached::Find(
    const std::pair<std::string, std::string>& key, const AssetType& type) {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    // Comes before the type check, so a failed load of one type doesn't stop a retry as another
    // type.
    if (Dropped(it->second.Load)) {
        cache_.erase(it);
        return nullptr;
    }
    // Types must be equal, not just compatible. The check needs no finished asset, so a mismatch
    // throws even while the load is running, and the entry stays.
    if (!(it->second.Type == type)) {
        throw Ember::InvalidCastException(
            Ember::Format("Unable to cast the load of asset `{0}` from bundle `{1}` of type {2} to type {3}.",
                          key.second, key.first, it->second.Type.Name, type.Name));
    }
    // Points into the map, so it is good only until the entry is erased; callers use it at once or
    // copy the task out.
    return &it->second;
}

Tasks::Task<AssetPtr> AssetDeliveryApiBundlesCached::LoadAssetOfTypeAsync(std::string bundleName,
                                                                         std::string assetName, AssetType type) {
    // The key keeps the caller's letter case, while the bundle back end lowers asset names. "Icon"
    // and "icon" therefore make two entries for the same path.
    auto key = std::make_pair(std::move(bundleName), std::move(assetName));
    if (const Entry* entry = Find(key, type)) {
        // Copied out of the map before waiting, because another request may erase the entry while
        // this coroutine is suspended.
        const Tasks::Task<AssetPtr> cached = entry->Load;
        co_return co_await cached;
    }
    const Tasks::Task<AssetPtr> load = assetDeliveryApi_->LoadAssetOfTypeAsync(key.first, key.second, type);
    // Stored before the wait below, so a request arriving in the meantime finds this task instead
    // of starting a second load.
    cache_.insert_or_assign(key, Entry{type, load});
    co_return co_await load;
}

AssetPtr AssetDeliveryApiBundlesCached::LoadAssetOfType(const std::string& bundleName, const std::string& assetName,
                                                        const AssetType& type) {
    auto key = std::make_pair(bundleName, assetName);
    if (const Entry* entry = Find(key, type)) {
        if (!entry->Load.IsCompleted()) {
            // Open in the design: waiting here would block the frames the load needs.
            throw Ember::InvalidOperationException(Ember::Format(
                "Asset `{0}` of bundle `{1}` is still loading asynchronously", assetName, bundleName));
        }
        // Find has already removed failed and cancelled entries, so a completed one has a result
        // to give.
        return entry->Load.Result();
    }
    AssetPtr asset = assetDeliveryApi_->LoadAssetOfType(bundleName, assetName, type);
    // Wrapped as a finished task so that later asynchronous requests can use it too. If the load
    // above throws, nothing is stored.
    cache_.insert_or_assign(std::move(key), Entry{type, Tasks::FromResult(asset)});
    return asset;
}

AssetDeliveryApiBundles::AssetDeliveryApiBundles(std::unique_ptr<IBundleLoader> bundleLoader, GameDataSource gameData)
    : bundleLoader_(std::move(bundleLoader)), gameData_(std::move(gameData)) {}

Tasks::Task<AssetPtr> AssetDeliveryApiBundles::LoadAssetOfTypeAsync(std::string bundleName, std::string assetName,
                                                                   AssetType type) {
    const std::string assetPath = ToLowerInvariant(assetName);
    BundlePtr bundle;
    {
        // The inner braces end this timing once the bundle is there, which keeps the asset step
        // out of it.
        DurationReporter timing(bundleName + "_load_bundle", kTimingCaller);
        bundle = co_await bundleLoader_->LoadAssetBundleAsync(bundleName, nullptr);
    }
    DurationReporter timing(bundleName + "_" + assetPath + "_load_asset", kTimingCaller);
    const auto request = bundle->LoadAssetAsync(assetPath);
    // Polls once per frame, handing control back between checks so that frames can go on while the
    // asset loads.
    while (!request->IsDone()) {
        co_await Tasks::NextFrame();
    }
    AssetPtr asset = request->Asset();
    // Must come before the type check, which dereferences the asset.
    if (!asset) {
        throw AssetNotLoadedException(assetPath, bundleName);
    }
    if (!type.Accepts(*asset)) {
        ThrowNotOfType(assetPath, bundleName, type);
    }
    co_return asset;
}

AssetPtr AssetDeliveryApiBundles::LoadAssetOfType(const std::string& bundleName, const std::string& assetName,
                                                  const AssetType& type) {
    const std::string assetPath = ToLowerInvariant(assetName);
    const BundlePtr bundle = bundleLoader_->LoadAssetBundle(bundleName);
    AssetPtr asset = bundle->LoadAsset(assetPath);
    // Nothing stays nothing: the bundle services tell a missing asset apart themselves.
    if (asset && !type.Accepts(*asset)) {
        ThrowNotOfType(assetPath, bundleName, type);
    }
    return asset;
}

Tasks::Task<void> AssetDeliveryApiBundles::Prewarm() {
    // An empty source function counts the same as missing game data, and both end in the exception
    // below.
    const auto gameData = gameData_ ? gameData_() : nullptr;
    if (!gameData) {
        throw Ember::InvalidOperationException("Bundles cannot be prewarmed before the game data is loaded");
    }
    std::set<std::string> seen;
    std::vector<std::string> names;
    // Both calls share seen and names, so a bundle named in both tables is loaded once.
    AddBundleNames(gameData->ResourceBundleTemplateTable(), seen, names);
    AddBundleNames(gameData->ResourceBundleSpriteTable(), seen, names);
    std::vector<Tasks::Task<BundlePtr>> loads;
    loads.reserve(names.size());
    for (const std::string& name : names) {
        // The loads are requested before any of them is awaited, so they can overlap. The
        // resulting bundles are not kept here.
        loads.push_back(bundleLoader_->LoadAssetBundleAsync(name, nullptr));
    }
    co_await Tasks::WhenAll(std::move(loads));
}

Tasks::Task<AssetPtr> AssetDeliveryApiDatabase::LoadAssetOfTypeAsync(std::string, std::string, AssetType) {
    // Gives back a failed task instead of throwing, so the error appears when the caller awaits
    // it; the synchronous version throws directly.
    return Tasks::FromException<AssetPtr>(
        std::make_exception_ptr(Ember::NotSupportedException("The asset database is not available in a device build")));
}

AssetPtr AssetDeliveryApiDatabase::LoadAssetOfType(const std::string&, const std::string&, const AssetType&) {
    throw Ember::NotSupportedException("The asset database is not available in a device build");
}

std::unique_ptr<IAssetDeliveryApi> AssetDeliveryApiFactory::Create() {
    // Checked first, so the editor never reaches the platform test below.
    if (Platform::Application::IsEditor()) {
        return std::make_unique<AssetDeliveryApiDatabase>();
    }
    const std::string& platform = Platform::PlatformSettings::Current()->PlatformName;
    // An exact comparison: "Android" with a capital would be refused.
    if (platform != "android" && platform != "ios") {
        throw Ember::NotSupportedException(Ember::Format("No `{0}` defined for `{1}`", "IAssetDeliveryApi", platform));
    }
    // The cache owns the bundle back end. gameData_ is copied, not moved, so Create can be called
    // again.
    return std::make_unique<AssetDeliveryApiBundlesCached>(
        std::make_unique<AssetDeliveryApiBundles>(BundleLoaderFactory().Create(), gameData_));
}

}  // namespace Client
