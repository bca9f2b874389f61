/*
 * Opens bundle folders and hands out their resources through operations that take a number of
 * frames to finish. The real work, such as checking a folder or loading an asset, happens inside
 * the call; the returned operation merely counts frames from its creation. AssetBundles creates
 * the bundles and gives each a weak link back to itself, through which their loads join the same
 * call log. A retrieval first uses up failures queued by FailNextRetrieval and only then looks in
 * Folder().
 */
#include "platform/resources/AssetBundles.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "base/Format.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/ProcessSlot.h"

namespace Platform {
namespace {

int32_t FrameNow() { return Engine::Current()->Clock().FrameCount(); }

bool IsFolder(const std::filesystem::path& path) {
    // With an error code the lookup does not throw on a file system error; such a path counts as
    // no folder.
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

}  // namespace

// At least one frame, which keeps Progress from dividing by zero and an operation from being done
// in the frame it starts.
BundleOperation::BundleOperation()
    : startFrame_(FrameNow()), frames_(std::max(1, PlatformSettings::Current()->BundleLoadFrames)) {}

bool BundleOperation::IsDone() const { return FrameNow() - startFrame_ >= frames_; }

float BundleOperation::Progress() const {
    // Frames go on after the end, hence the clamp: started at frame 10 with 4 to run, frame 12
    // gives 2 / 4 = 0.5 and frame 30 gives 1.
    const int32_t run = std::clamp(FrameNow() - startFrame_, 0, frames_);
    return static_cast<float>(run) / static_cast<float>(frames_);
}

AssetBundle::AssetBundle(std::string name, std::filesystem::path folder, std::weak_ptr<AssetBundles> owner)
    : name_(std::move(name)), store_(std::move(folder)), owner_(std::move(owner)) {}

std::shared_ptr<const Resource> AssetBundle::LoadAsset(std::string_view path) {
    if (auto owner = owner_.lock()) owner->Record(Ember::Format("LoadAsset {0} {1}", name_, path));
    return store_.Load(path);
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view path) {
    if (auto owner = owner_.lock()) owner->Record(Ember::Format("LoadAssetAsync {0} {1}", name_, path));
    // The load runs now, so a damaged file throws from this call and not later; the request only
    // withholds the asset until it is done.
    return std::make_shared<AssetBundleRequest>(store_.Load(path));
}

std::string_view ToString(AssetDeliveryErrorCode code) {
    switch (code) {
        case AssetDeliveryErrorCode::NoError: return "NoError";
        case AssetDeliveryErrorCode::NetworkUnavailable: return "NetworkUnavailable";
        case AssetDeliveryErrorCode::StorageFull: return "StorageFull";
        case AssetDeliveryErrorCode::BundleUnknown: return "BundleUnknown";
        case AssetDeliveryErrorCode::InternalError: return "InternalError";
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn about a
    // code the switch leaves out.
    return "InternalError";
}

std::string_view ToString(AssetDeliveryStatus status) {
    switch (status) {
        case AssetDeliveryStatus::Pending: return "Pending";
        case AssetDeliveryStatus::Downloading: return "Downloading";
        case AssetDeliveryStatus::Completed: return "Completed";
        case AssetDeliveryStatus::Failed: return "Failed";
    }
    return "Failed";
}

std::shared_ptr<AssetBundles> AssetBundles::Current() {
    return ProcessSlot<AssetBundles>::Current([] { return std::make_shared<AssetBundles>(); });
}

std::shared_ptr<AssetBundles> AssetBundles::Install(std::shared_ptr<AssetBundles> next) {
    return ProcessSlot<AssetBundles>::Install(std::move(next));
}

std::string AssetBundles::EnginePlatformName(std::string_view platformName) {
    if (platformName == "ios") return "IPhonePlayer";
    if (platformName == "android") return "Android";
    return "LinuxPlayer";
}

std::filesystem::path AssetBundles::Folder() {
    return Application::StreamingAssetsPath() / "AssetBundles" /
           EnginePlatformName(PlatformSettings::Current()->PlatformName);
}

std::shared_ptr<BundleRetrieval> AssetBundles::Retrieve(const std::string& bundleName) {
    calls_.push_back("Retrieve " + bundleName);
    // Scripted failures go oldest first, one per call, and before the folder is looked at, so they
    // hit present and unknown bundles alike. A used-up queue stays in the map, hence the test for
    // empty.
    if (auto it = failures_.find(bundleName); it != failures_.end() && !it->second.empty()) {
        // Copied because the erase below destroys the element.
        const Failure failure = it->second.front();
        it->second.erase(it->second.begin());
        return std::make_shared<BundleRetrieval>(nullptr, failure.Code, failure.Status);
    }
    // A name is one folder below the bundles folder, nothing else.
    const bool plain = !bundleName.empty() && bundleName != "." && bundleName != ".." &&
                       bundleName.find_first_of("/\\") == std::string::npos;
    const auto folder = Folder() / bundleName;
    // The name is tested first, so the disk is not asked about something like "../x".
    if (!plain || !IsFolder(folder)) {
        return std::make_shared<BundleRetrieval>(nullptr, AssetDeliveryErrorCode::BundleUnknown,
                                                 AssetDeliveryStatus::Failed);
    }
    // The bundle gets a weak link, so it does not keep its AssetBundles alive.
    return std::make_shared<BundleRetrieval>(std::make_shared<AssetBundle>(bundleName, folder, weak_from_this()),
                                             AssetDeliveryErrorCode::NoError, AssetDeliveryStatus::Completed);
}

std::shared_ptr<BundleFileRequest> AssetBundles::LoadFromFileAsync(const std::filesystem::path& path) {
    calls_.push_back("LoadFromFileAsync " + path.string());
    if (!IsFolder(path)) {
        return std::make_shared<BundleFileRequest>(nullptr, Ember::Format("Cannot open bundle '{0}'", path.string()));
    }
    // The last part of the path names the bundle: "a/b/menu" gives "menu". The empty error text is
    // what marks success.
    return std::make_shared<BundleFileRequest>(std::make_shared<AssetBundle>(path.filename().string(), path, weak_from_this()),
                                               std::string());
}

std::shared_ptr<AssetBundle> AssetBundles::LoadFromFile(const std::filesystem::path& path) {
    calls_.push_back("LoadFromFile " + path.string());
    if (!IsFolder(path)) {
        return nullptr;
    }
    return std::make_shared<AssetBundle>(path.filename().string(), path, weak_from_this());
}

void AssetBundles::FailNextRetrieval(const std::string& bundleName, AssetDeliveryErrorCode code,
                                     AssetDeliveryStatus status) {
    // Failures add up: two calls for one name make its next two retrievals fail.
    failures_[bundleName].push_back({code, status});
}

}  // namespace Platform
