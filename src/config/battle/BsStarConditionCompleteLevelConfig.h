#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/Format.h"
#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/LocalizationConfig.h"
#include "config/battle/BsStarConditionText.h"
#include "config/battle/IBrambleSiegeStarCondition.h"
#include "config/economy/IntExtensionsFormat.h"

namespace Model::Configs {

// Star goal: win within Seconds of battle time.
class BsStarConditionCompleteLevelConfig : public IConfig, public IBrambleSiegeStarCondition {
public:
    std::string_view ConfigName() const override { return "bsStarConditionCompleteLevel"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // Localisation row of the goal's text.
    const std::string& Description() const { return description_; }
    void SetDescription(std::string value) { description_ = std::move(value); }
    LocalizationConfig* DescriptionRef() const {
        return descriptionRef_.Get(*this, description_, &IConfigManager::LocalizationTable);
    }

    int32_t Seconds() const { return seconds_; }
    void SetSeconds(int32_t value) { seconds_ = value; }

    // The localised text with {0} = Seconds, in bold.
    std::string GetDescription() const override {
        return Ember::Format(Detail::StarConditionText(DescriptionRef()),
                             IntExtensionsFormat::FormatAsBold(seconds_));
    }

    static const ConfigDeclaration<BsStarConditionCompleteLevelConfig>& Declaration() {
        using D = ConfigDeclaration<BsStarConditionCompleteLevelConfig>;
        using C = BsStarConditionCompleteLevelConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Reference<&C::description_, &C::DescriptionRef>("description", "Description"),
            D::Field<&C::seconds_>("seconds", "Seconds"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string description_;
    int32_t seconds_ = 0;
    LazyRef<LocalizationConfig> descriptionRef_;
};

}  // namespace Model::Configs
