#pragma once
// Asset bundles, headless: a bundle is a folder of resource files in the forms of the built-in
// resources (data/templates/README.md). Bundles sit in the package under
// "AssetBundles/<engine platform name>/<bundle>"; the delivery stand-in retrieves them from
// there by name, and a bundle file request or load reads the path it is given. Asynchronous
// operations finish once the settings' "bundleLoadFrames" frames have run since they started.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Resource.h"
#include "platform/resources/ResourceStore.h"

namespace Platform {

// An operation that is done after a number of frames, with its progress as the fraction run.
class BundleOperation {
public:
    bool IsDone() const;
    float Progress() const;

protected:
    BundleOperation();

private:
    int32_t startFrame_;
    int32_t frames_;
};

// An asset load from a bundle: the asset, or none when the bundle does not hold one by that name.
class AssetBundleRequest : public BundleOperation {
public:
    explicit AssetBundleRequest(std::shared_ptr<const Resource> asset) : asset_(std::move(asset)) {}
    // None until done.
    std::shared_ptr<const Resource> Asset() const { return IsDone() ? asset_ : nullptr; }

private:
    std::shared_ptr<const Resource> asset_;
};

class AssetBundles;

class AssetBundle {
public:
    AssetBundle(std::string name, std::filesystem::path folder, std::weak_ptr<AssetBundles> owner);

    const std::string& Name() const { return name_; }
    // The asset at the path inside the bundle, or none. A damaged file fails with a
    // FormatException naming it.
    std::shared_ptr<const Resource> LoadAsset(std::string_view path);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view path);

private:
    std::string name_;
    ResourceStore store_;
    std::weak_ptr<AssetBundles> owner_;  // where its loads are recorded, while it exists
};

// The delivery service's answer vocabulary, our own.
enum class AssetDeliveryErrorCode { NoError, NetworkUnavailable, StorageFull, BundleUnknown, InternalError };
enum class AssetDeliveryStatus { Pending, Downloading, Completed, Failed };
std::string_view ToString(AssetDeliveryErrorCode code);
std::string_view ToString(AssetDeliveryStatus status);

// A retrieval from the delivery service. Its outcome is fixed when it starts, so the bundle
// (or the error) can be read at once; IsDone and the download progress follow the frames.
class BundleRetrieval : public BundleOperation {
public:
    BundleRetrieval(std::shared_ptr<AssetBundle> bundle, AssetDeliveryErrorCode error, AssetDeliveryStatus status)
        : bundle_(std::move(bundle)), error_(error), status_(status) {}

    float DownloadProgress() const { return Progress(); }
    AssetDeliveryErrorCode Error() const { return error_; }
    AssetDeliveryStatus Status() const { return IsDone() || error_ != AssetDeliveryErrorCode::NoError ? status_ : AssetDeliveryStatus::Downloading; }
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }

private:
    std::shared_ptr<AssetBundle> bundle_;
    AssetDeliveryErrorCode error_;
    AssetDeliveryStatus status_;
};

// A bundle file request (the engine's asset-bundle web request for a path).
class BundleFileRequest : public BundleOperation {
public:
    BundleFileRequest(std::shared_ptr<AssetBundle> bundle, std::string error)
        : bundle_(std::move(bundle)), error_(std::move(error)) {}

    float DownloadProgress() const { return Progress(); }
    // Once done: whether it succeeded, its error text, its bundle.
    bool Succeeded() const { return IsDone() && error_.empty(); }
    const std::string& Error() const { return error_; }
    std::shared_ptr<AssetBundle> Bundle() const { return Succeeded() ? bundle_ : nullptr; }

private:
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
};

class AssetBundles : public std::enable_shared_from_this<AssetBundles> {
public:
    // The process's bundles; until some are installed, a fresh instance.
    static std::shared_ptr<AssetBundles> Current();
    static std::shared_ptr<AssetBundles> Install(std::shared_ptr<AssetBundles> next);

    // The engine's name of a platform: "IPhonePlayer" for "ios", "Android" for "android",
    // "LinuxPlayer" otherwise.
    static std::string EnginePlatformName(std::string_view platformName);
    // "<package>/AssetBundles/<engine name of the settings' platform>".
    static std::filesystem::path Folder();

    // The delivery stand-in: the bundle of that name from Folder(), or the error
    // BundleUnknown when there is none, or the failure scripted for it.
    std::shared_ptr<BundleRetrieval> Retrieve(const std::string& bundleName);
    // The bundle folder at the path; a request for a missing one fails with its error text.
    std::shared_ptr<BundleFileRequest> LoadFromFileAsync(const std::filesystem::path& path);
    // None when no bundle folder is at the path.
    std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);

    // The next retrieval of the bundle fails with that code and status (once).
    void FailNextRetrieval(const std::string& bundleName, AssetDeliveryErrorCode code, AssetDeliveryStatus status);

    // What was asked, in order: "Retrieve <bundle>", "LoadFromFileAsync <path>",
    // "LoadFromFile <path>", "LoadAsset <bundle> <asset>", "LoadAssetAsync <bundle> <asset>".
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    friend class AssetBundle;
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    struct Failure {
        AssetDeliveryErrorCode Code;
        AssetDeliveryStatus Status;
    };

    std::vector<std::string> calls_;
    std::map<std::string, std::vector<Failure>, std::less<>> failures_;
};

}  // namespace Platform
