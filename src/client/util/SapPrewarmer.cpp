#include "client/util/SapPrewarmer.h"

#include <chrono>
#include <utility>

#include "base/Format.h"
#include "client/util/DirectoryExtension.h"
#include "client/util/ZipHelper.h"

namespace Client {

SapPrewarmer::SapPrewarmer(std::filesystem::path configSubfolder, std::filesystem::path configsPersistentPath,
                           std::shared_ptr<Meta::Managers::ILogger> logger)
    : _configSubfolder(std::move(configSubfolder)),
      _configsPersistentPath(std::move(configsPersistentPath)),
      logger_(std::move(logger)) {}

void SapPrewarmer::Prewarm() {
    DirectoryExtension::CleanAndCopyFullDirectoryFromStreamingAssets(_configSubfolder, _configsPersistentPath);

    auto start = std::chrono::steady_clock::now();
    auto archive = _configsPersistentPath / "configs.zip";
    ZipHelper::UnzipToDirectory(archive, _configsPersistentPath);
    std::filesystem::remove(archive);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (logger_) logger_->Log(Ember::Format("Unzipped configs in {0}ms", ms));

    isPrewarmed_ = true;
}

PersistentCopyPrewarmer::PersistentCopyPrewarmer(std::filesystem::path configsPath,
                                                 std::filesystem::path configsPersistentPath)
    : _configsPath(std::move(configsPath)), _configsPersistentPath(std::move(configsPersistentPath)) {}

void PersistentCopyPrewarmer::Prewarm() {
    DirectoryExtension::CleanAndCopyFullDirectory(_configsPath, _configsPersistentPath);
    isPrewarmed_ = true;
}

}  // namespace Client
