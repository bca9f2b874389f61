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

// Star goal: the enemy captures the player's towers at most EnemyCaptureLimit times.
class BsStarConditionNoEnemyCaptureConfig : public IConfig, public IBrambleSiegeStarCondition {
public:
    std::string_view ConfigName() const override { return "bsStarConditionNoEnemyCapture"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // Localisation row of the goal's text.
    const std::string& Description() const { return description_; }
    void SetDescription(std::string value) { description_ = std::move(value); }
    LocalizationConfig* DescriptionRef() const {
        return descriptionRef_.Get(*this, description_, &IConfigManager::LocalizationTable);
    }

    int32_t EnemyCaptureLimit() const { return enemyCaptureLimit_; }
    void SetEnemyCaptureLimit(int32_t value) { enemyCaptureLimit_ = value; }

    // The localised text with {0} = EnemyCaptureLimit, in bold.
    std::string GetDescription() const override {
        return Ember::Format(Detail::StarConditionText(DescriptionRef()),
                             IntExtensionsFormat::FormatAsBold(enemyCaptureLimit_));
    }

    static const ConfigDeclaration<BsStarConditionNoEnemyCaptureConfig>& Declaration() {
        using D = ConfigDeclaration<BsStarConditionNoEnemyCaptureConfig>;
        using C = BsStarConditionNoEnemyCaptureConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Reference<&C::description_, &C::DescriptionRef>("description", "Description"),
            D::Field<&C::enemyCaptureLimit_>("enemyCaptureLimit", "EnemyCaptureLimit"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string description_;
    int32_t enemyCaptureLimit_ = 0;
    LazyRef<LocalizationConfig> descriptionRef_;
};

}  // namespace Model::Configs
