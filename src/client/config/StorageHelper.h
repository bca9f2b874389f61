#pragma once
// The file storage the config manager reads: the persistent copy "configs", prepared from a
// package data folder (or, in development, from an ordinary folder). Nothing here checks a
// folder: a missing one shows up when the storage is prewarmed.

#include <filesystem>
#include <memory>
#include <string>

#include "config/IConfigStorage.h"

namespace Client {

class StorageHelper {
public:
    // Rooted at the persistent folder "configs"; its prewarm copies the package folder
    // configSubfolder to configsPersistentPath and unpacks "configs.zip" there.
    static std::shared_ptr<Config::IConfigStorage> GetPersistentAssetsStorage(
        const std::string& configSubfolder, const std::filesystem::path& configsPersistentPath);
    // The same root, prepared by copying the ordinary folder configsPath.
    static std::shared_ptr<Config::IConfigStorage> GetEditorPersistentAssetsStorage(
        const std::filesystem::path& configsPath, const std::filesystem::path& configsPersistentPath);

    // Where the authoring project keeps the table sources: Meta/Configs/Json under the data folder.
    static std::filesystem::path ConfigsEditorPath();
    // The folder "temp" under the application's data folder.
    static std::filesystem::path TempDirectory();
    // Whether the package data folder holds that folder.
    static bool DirectoryExists(const std::string& subfolderPath);

    // The persistent folder "configs" the storage reads.
    static std::filesystem::path PersistentConfigsRoot();
};

}  // namespace Client
