#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HEAD_HUNT2_MODE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                               \
    FIELD(int32_t, Order)

// A missions difficulty; the mode looks up "normal" and "hard". Order is stored only.
class HeadHunt2ModeConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeadHunt2ModeConfig, "headHunt2Mode", EMBER_HEAD_HUNT2_MODE_MEMBERS)
};

}  // namespace Model::Configs
