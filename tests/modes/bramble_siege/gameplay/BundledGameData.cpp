/*
 * Points the process-wide tower table source and document folder at the source tree's data while
 * the object lives, then puts back an empty source and the "data" folder, wiping the service bus
 * at both ends so no subscriber carries over between tests.
 */
#include "BundledGameData.h"

#include <filesystem>

#include "client/core/ServiceBus.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "modes/bramble_siege/model/BundledData.h"
#include "modes/bramble_siege/model/TowerLevelsHelper.h"

namespace BrambleSiege::Testing {

BundledGameData::BundledGameData()
    : manager_(std::make_shared<Config::ConfigManager>(
          std::make_shared<Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                      std::make_shared<Config::CompletedPrewarmer>()),
          nullptr)) {
    // The table source captures a raw pointer and does not keep the manager alive. The destructor
    // body clears the source before the manager_ member is released.
    auto* manager = manager_.get();
    Gameplay::Data::TowerLevelsHelper::SetTableSource([manager] { return manager->BsTowerTable(); });
    Gameplay::Data::BundledData::SetFolder(std::filesystem::path(EMBER_SOURCE_DIR) / "data");
    Client::ServiceBus::Instance().Wipe();
}

BundledGameData::~BundledGameData() {
    Client::ServiceBus::Instance().Wipe();
    Gameplay::Data::TowerLevelsHelper::SetTableSource({});
    Gameplay::Data::BundledData::SetFolder("data");
}

Model::Configs::IConfigManager& BundledGameData::Configs() {
    return *manager_;
}

std::shared_ptr<Model::Configs::IConfigManager> BundledGameData::Shared() {
    return manager_;
}

}  // namespace BrambleSiege::Testing
