#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/battle/SpellDescriptionValue.h"

namespace Model::Configs {

class AbilityInfoConfig;

// Every ability: the rows of the 79 ability tables, the placeholder ability and the
// power-scaled wrappers. Not every ability is a table row.
class IAbility {
public:
    virtual ~IAbility() = default;

    // The row key; what save data and replays record of an ability.
    virtual const std::string& Key() const = 0;
    // The description row: icon, texts, restrictions and hit effects.
    virtual AbilityInfoConfig* AbilityInfoIdRef() const = 0;
    // The characteristics that describe this row, built anew on each call.
    virtual std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const = 0;
    // The characteristic shown apart from the per-level list, or the empty value.
    virtual SpellDescriptionValue GetConstantCharacteristic() const = 0;

protected:
    IAbility() = default;
    IAbility(const IAbility&) = default;
    IAbility& operator=(const IAbility&) = default;
};

}  // namespace Model::Configs
