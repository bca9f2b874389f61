/*
 * Carries what the UI needs to show an ability at one level: texts, the active flag,
 * characteristics across levels and one constant. The fields are public and the Has checks read
 * them on each call, so they follow later edits. The deprecated accessors work on a separate
 * private pair that the constructor leaves at its defaults.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/battle/SpellDescription.h"
#include "config/battle/SpellDescriptionValue.h"

namespace Model::Configs {

// An ability's whole description at one level, as the UI shows it.
class SpellDescriptionContent {
public:
    SpellDescriptionContent(std::optional<std::string> title, std::optional<std::string> description,
                            int32_t currentLevel, bool isActive, std::vector<SpellDescription> characteristics,
                            SpellDescriptionValue constant)
        : Title(std::move(title)),
          Description(std::move(description)),
          CurrentLevel(currentLevel),
          IsActive(isActive),
          Characteristics(std::move(characteristics)),
          Constant(std::move(constant)) {}

    std::optional<std::string> Title;
    std::optional<std::string> Description;
    int32_t CurrentLevel = 0;
    bool IsActive = false;
    std::vector<SpellDescription> Characteristics;
    // A default-constructed value, which has no name, stands for "no constant".
    SpellDescriptionValue Constant;

    // Retired: nothing gives them a value; a copy carries them along.
    [[deprecated("Use and fill ConstantCharacteristic")]] const std::optional<std::string>& ConstantCharacteristicName()
        const {
        return constantCharacteristicName_;
    }
    [[deprecated("Use and fill ConstantCharacteristic")]] void SetConstantCharacteristicName(
        std::optional<std::string> value) {
        constantCharacteristicName_ = std::move(value);
    }
    [[deprecated("Use and fill ConstantCharacteristic")]] float ConstantCharacteristicValue() const {
        return constantCharacteristicValue_;
    }
    // Leaves Constant untouched, so HasConstant does not change its answer.
    [[deprecated("Use and fill ConstantCharacteristic")]] void SetConstantCharacteristicValue(float value) {
        constantCharacteristicValue_ = value;
    }

    // The name alone decides: a named constant of value 0 counts, while one built from a unique
    // description has no name and does not.
    bool HasConstant() const { return Constant.Name.has_value() && !Constant.Name->empty(); }
    // False for an empty list. A characteristic counts once its UniqueDescriptions list is
    // present, even if that list is empty.
    bool HasUniqueDescription() const {
        return std::any_of(Characteristics.begin(), Characteristics.end(),
                           [](const SpellDescription& c) { return c.HasUniqueDescription(); });
    }

private:
    std::optional<std::string> constantCharacteristicName_;
    float constantCharacteristicValue_ = 0.0f;
};

}  // namespace Model::Configs
