/*
 * Stores one star goal as a row and produces its display text. Declaration binds the stored
 * members to their names, DescriptionRef finds the localisation row from the stored key, and
 * GetDescription puts the two numbers into that row's text. The text is put together on each call,
 * so it follows the current values of the numbers.
 */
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

// Star goal: capture at least Count towers whose level at capture is at least Level.
class BsStarConditionCaptureConfig : public IConfig, public IBrambleSiegeStarCondition {
public:
    std::string_view ConfigName() const override { return "bsStarConditionCapture"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // Localisation row of the goal's text.
    const std::string& Description() const { return description_; }
    void SetDescription(std::string value) { description_ = std::move(value); }
    // May yield null; StarConditionText turns that into an empty text, so GetDescription needs no
    // check of its own.
    LocalizationConfig* DescriptionRef() const {
        return descriptionRef_.Get(*this, description_, &IConfigManager::LocalizationTable);
    }

    int32_t Count() const { return count_; }
    void SetCount(int32_t value) { count_ = value; }

    int32_t Level() const { return level_; }
    void SetLevel(int32_t value) { level_ = value; }

    // The localised text with {0} = Count, {1} = Level, in bold.
    std::string GetDescription() const override {
        // Argument order is fixed by the placeholders: Count 3 and Level 2 fill {0} with 3 and {1}
        // with 2. Swapping the arguments would swap the numbers in every translation.
        return Ember::Format(Detail::StarConditionText(DescriptionRef()),
                             IntExtensionsFormat::FormatAsBold(count_),
                             IntExtensionsFormat::FormatAsBold(level_));
    }

    static const ConfigDeclaration<BsStarConditionCaptureConfig>& Declaration() {
        using D = ConfigDeclaration<BsStarConditionCaptureConfig>;
        using C = BsStarConditionCaptureConfig;
        // Built on the first call and shared by all rows of this type. The private members can be
        // named here because the function belongs to the class.
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Reference<&C::description_, &C::DescriptionRef>("description", "Description"),
            D::Field<&C::count_>("count", "Count"),
            D::Field<&C::level_>("level", "Level"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string description_;
    int32_t count_ = 0;
    int32_t level_ = 0;
    // Derived from description_, so it has no entry of its own in Declaration.
    LazyRef<LocalizationConfig> descriptionRef_;
};

}  // namespace Model::Configs
