#pragma once
// The localised texts of a test's game data, for what translates captions and hints.

#include <memory>

#include "client/util/ILocalizationSource.h"
#include "config/IConfigManager.h"

namespace FeatureTesting {

class GameDataTexts final : public Client::ILocalizationSource {
public:
    explicit GameDataTexts(Model::Configs::IConfigManager* manager) : manager_(manager) {}
    ~GameDataTexts() override;
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override;
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    Model::Configs::IConfigManager* manager_;
};

}  // namespace FeatureTesting
