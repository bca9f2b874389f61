#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "config/ConfigManager.h"
#include "config/ILocalizationManager.h"

namespace Client {

// Builds a config manager over the persistent copy of one package data folder.
class ConfigManagerHelper {
public:
    // The data folder's archive, unpacked into the copy.
    static constexpr std::string_view ConfigsZip = "configs.zip";

    explicit ConfigManagerHelper(std::string contentSubfolder) : contentSubfolder_(std::move(contentSubfolder)) {}

    // A new storage and a new manager on every call; nothing is read before the storage prewarm.
    std::shared_ptr<Config::ConfigManager> GetActualConfigManager(
        std::shared_ptr<Config::ILocalizationManager> localizationManager) const;

private:
    static std::filesystem::path ConfigsPersistentPath();

    std::string contentSubfolder_;
};

}  // namespace Client
