#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_COLOR_STRUCTURE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(int32_t, Red)                                   \
    FIELD(int32_t, Green)                                 \
    FIELD(int32_t, Blue)                                  \
    FIELD(int32_t, Alpha)

// A colour value, always nested in a row: channels and opacity 0 to 255.
class ColorStructureConfig final : public IConfig {
    EMBER_CONFIG_ROW(ColorStructureConfig, "colorStructure", EMBER_COLOR_STRUCTURE_MEMBERS)
};

}  // namespace Model::Configs
