/*
 * Works out the folders that config data uses and builds file storages over the persistent one.
 * Both storage builders pair that root with a prewarmer that fills the copy from its source, so
 * the source folder matters only to the prewarm.
 */
#include "client/config/StorageHelper.h"

#include "client/core/EngineLogger.h"
#include "client/util/SapPrewarmer.h"
#include "config/FileConfigStorage.h"
#include "platform/Application.h"

namespace Client {

namespace fs = std::filesystem;

fs::path StorageHelper::PersistentConfigsRoot() { return Platform::Application::PersistentDataPath() / "configs"; }

std::shared_ptr<Config::IConfigStorage> StorageHelper::GetPersistentAssetsStorage(
    const std::string& configSubfolder, const fs::path& configsPersistentPath) {
    auto prewarmer = std::make_shared<SapPrewarmer>(Platform::Application::StreamingAssetsPath() / configSubfolder,
                                                    configsPersistentPath, std::make_shared<EngineLogger>());
    // The storage is rooted at PersistentConfigsRoot whatever configsPersistentPath says, so the
    // caller must pass that same folder, or the copy lands where this storage does not read.
    return std::make_shared<Config::FileConfigStorage>(PersistentConfigsRoot(), std::move(prewarmer));
}

std::shared_ptr<Config::IConfigStorage> StorageHelper::GetEditorPersistentAssetsStorage(
    const fs::path& configsPath, const fs::path& configsPersistentPath) {
    auto prewarmer = std::make_shared<PersistentCopyPrewarmer>(configsPath, configsPersistentPath);
    return std::make_shared<Config::FileConfigStorage>(PersistentConfigsRoot(), std::move(prewarmer));
}

fs::path StorageHelper::ConfigsEditorPath() { return Platform::Application::DataPath() / "Meta" / "Configs" / "Json"; }

fs::path StorageHelper::TempDirectory() { return fs::absolute(Platform::Application::DataPath() / "temp"); }

bool StorageHelper::DirectoryExists(const std::string& subfolderPath) {
    // With the error code overload, a failed lookup gives false instead of an exception.
    std::error_code ec;
    return fs::is_directory(Platform::Application::StreamingAssetsPath() / subfolderPath, ec);
}

}  // namespace Client
