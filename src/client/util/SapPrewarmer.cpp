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

void SapPrewarmer::Prewarm() {
    DirectoryExtension::CleanAndCopyFullDirectoryFromStreamingAssets(configSubfolder_, configsPersistentPath_);

    auto start = std::chrono::steady_clock::now();
    auto archive = configsPersistentPath_ / "configs.zip";
    ZipHelper::UnzipToDirectory(archive, configsPersistentPath_);
    std::filesystem::remove(archive);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (logger_) logger_->Log(Ember::Format("Unzipped configs in {0}ms", ms));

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
