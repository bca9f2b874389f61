#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/IConfig.h"
#include "config/battle/BattleGoldLimitStructureConfig.h"

namespace Model::Configs {

// The one row of the table "constants".
class ConstantsConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "constants"; }

    // The per-mode kill gold limits; null when the row has none.
    const BattleGoldLimitStructureConfig* BattleGoldLimit() const { return battleGoldLimit_.get(); }
    void SetBattleGoldLimit(std::unique_ptr<BattleGoldLimitStructureConfig> value) {
        battleGoldLimit_ = std::move(value);
    }

    // The language used when the device's language is not offered: a LocalizationFolder of
    // the table "localizationLanguage".
    const std::string& DefaultLocalizationLanguageId() const { return defaultLocalizationLanguageId_; }
    void SetDefaultLocalizationLanguageId(std::string value) { defaultLocalizationLanguageId_ = std::move(value); }

    static const ConfigDeclaration<ConstantsConfig>& Declaration() {
        using D = ConfigDeclaration<ConstantsConfig>;
        static const D declaration{
            D::Field<&ConstantsConfig::defaultLocalizationLanguageId_>("DefaultLocalizationLanguageId",
                                                                      "DefaultLocalizationLanguageId"),
            D::Field<&ConstantsConfig::battleGoldLimit_>("battleGoldLimit", "BattleGoldLimit"),
        };
        return declaration;
    }

private:
    std::string defaultLocalizationLanguageId_;
    std::unique_ptr<BattleGoldLimitStructureConfig> battleGoldLimit_;
};

}  // namespace Model::Configs
