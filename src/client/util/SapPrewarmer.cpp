#include "client/util/SapPrewarmer.h"

#include <chrono>
#include <utility>

#include "base/Format.h"
#include "client/util/DirectoryExtension.h"
#include "client/util/ZipHelper.h"

namespace Client {

SapPrewarmer::SapPrewarmer(std::filesystem::path configSubfolder, std::filesystem::path configsPersistentPath,
                           std::shared_ptr<Meta::Managers::ILogger> logger)
    : configSubfolder_(std::move(configSubfolder)),
      configsPersistentPath_(std::move(configsPersistentPath)),
      logger_(std::move(logger)) {}

namespace {

std::filesystem::path Beside(const std::filesystem::path& folder, std::string_view suffix) {
    std::filesystem::path sibling = folder;
    sibling += suffix;
    return sibling;
}

}  // namespace

void SapPrewarmer::Prewarm() {
    namespace fs = std::filesystem;
    // The new copy is built beside the last good one, which is replaced only once the new one
    // is complete: a damaged package must not cost the copy the previous start made.
    const fs::path staging = Beside(configsPersistentPath_, ".new");
    const fs::path previous = Beside(configsPersistentPath_, ".old");
    // A start stopped between the two renames below left the good copy aside: put it back.
    if (!fs::exists(configsPersistentPath_) && fs::is_directory(previous)) fs::rename(previous, configsPersistentPath_);
    try {
        DirectoryExtension::CleanAndCopyFullDirectoryFromStreamingAssets(configSubfolder_, staging);
        auto start = std::chrono::steady_clock::now();
        auto archive = staging / "configs.zip";
        ZipHelper::UnzipToDirectory(archive, staging);
        fs::remove(archive);
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (logger_) logger_->Log(Ember::Format("Unzipped configs in {0}ms", ms));
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        throw;
    }
    fs::remove_all(previous);
    if (fs::exists(configsPersistentPath_)) fs::rename(configsPersistentPath_, previous);
    fs::rename(staging, configsPersistentPath_);
    fs::remove_all(previous);

    isPrewarmed_ = true;
}

PersistentCopyPrewarmer::PersistentCopyPrewarmer(std::filesystem::path configsPath,
                                                 std::filesystem::path configsPersistentPath)
    : configsPath_(std::move(configsPath)), configsPersistentPath_(std::move(configsPersistentPath)) {}

void PersistentCopyPrewarmer::Prewarm() {
    DirectoryExtension::CleanAndCopyFullDirectory(configsPath_, configsPersistentPath_);
    isPrewarmed_ = true;
}

}  // namespace Client
