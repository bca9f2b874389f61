#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_MIN_MAX_FLOAT_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(float, Min)                                   \
    FIELD(float, Max)

// A float range; no table of its own and no row embeds it.
class MinMaxFloatConfig final : public IConfig {
    EMBER_CONFIG_ROW(MinMaxFloatConfig, "minMaxFloat", EMBER_MIN_MAX_FLOAT_MEMBERS)
};

}  // namespace Model::Configs
