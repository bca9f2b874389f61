/*
 * Assembles a config manager from a file storage, the caller's localisation manager and a new
 * logger.
 */
#include "client/config/ConfigManagerHelper.h"

#include "client/config/StorageHelper.h"
#include "client/core/EngineLogger.h"

namespace Client {

std::filesystem::path ConfigManagerHelper::ConfigsPersistentPath() { return StorageHelper::PersistentConfigsRoot(); }

std::shared_ptr<Config::ConfigManager> ConfigManagerHelper::GetActualConfigManager(
    std::shared_ptr<Config::ILocalizationManager> localizationManager) const {
    // The subfolder picks only the source in the package; the target is the same for each, so
    // managers for different subfolders prepare one shared directory.
    auto storage = StorageHelper::GetPersistentAssetsStorage(contentSubfolder_, ConfigsPersistentPath());
    return std::make_shared<Config::ConfigManager>(std::move(storage), std::move(localizationManager),
                                                   std::make_shared<EngineLogger>());
}

}  // namespace Client
