#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "config/battle/ColorStructureConfig.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_COLOR_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                     \
    FIELD(std::unique_ptr<ColorStructureConfig>, ColorCode)

// A named colour that other rows refer to; a row without ColorCode shows opaque white.
class ColorConfig final : public IConfig {
    EMBER_CONFIG_ROW(ColorConfig, "color", EMBER_COLOR_MEMBERS)
};

}  // namespace Model::Configs
