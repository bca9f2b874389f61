#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/LocalizationConfig.h"
#include "config/battle/BsStarConditionText.h"
#include "config/battle/IBrambleSiegeStarCondition.h"

namespace Model::Configs {

// Star goal: every tower belongs to the player at the end.
class BsStarConditionCaptureAllConfig : public IConfig, public IBrambleSiegeStarCondition {
public:
    std::string_view ConfigName() const override { return "bsStarConditionCaptureAll"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // Localisation row of the goal's text.
    const std::string& Description() const { return description_; }
    void SetDescription(std::string value) { description_ = std::move(value); }
    LocalizationConfig* DescriptionRef() const {
        return descriptionRef_.Get(*this, description_, &IConfigManager::LocalizationTable);
    }

    // The localised text as it stands: braces in it are text, never placeholders.
    std::string GetDescription() const override { return Detail::StarConditionText(DescriptionRef()); }

    static const ConfigDeclaration<BsStarConditionCaptureAllConfig>& Declaration() {
        using D = ConfigDeclaration<BsStarConditionCaptureAllConfig>;
        using C = BsStarConditionCaptureAllConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Reference<&C::description_, &C::DescriptionRef>("description", "Description"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string description_;
    LazyRef<LocalizationConfig> descriptionRef_;
};

}  // namespace Model::Configs
