#include "GameDataTexts.h"

namespace FeatureTesting {

GameDataTexts::~GameDataTexts() = default;

std::shared_ptr<Model::Configs::IConfigManager> GameDataTexts::ConfigManager() const {
    // Not owned: the fixture's manager outlives the texts.
    return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), manager_);
}

}  // namespace FeatureTesting
