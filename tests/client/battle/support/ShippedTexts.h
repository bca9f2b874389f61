#pragma once
// The shipped texts as the localisation source, for the captions of the popups under test.

#include <memory>

#include "client/util/ILocalizationSource.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"

namespace Client::Tests {

class ShippedTexts final : public ILocalizationSource {
public:
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager());
    }
    std::shared_ptr<ILocalizationManager> LocalizationManager() const override { return nullptr; }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
};

}  // namespace Client::Tests
