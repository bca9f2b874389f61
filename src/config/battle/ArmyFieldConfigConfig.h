#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One size step of the player's battlefield grid, from a player level on.
#define EMBER_ARMY_FIELD_CONFIG_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                 \
    FIELD(int32_t, FromLvl)                                 \
    FIELD(int32_t, Width)                                   \
    FIELD(int32_t, Height)                                  \
    REF(ResourceBundleTemplateConfig, CameraSettingsTemplate, ResourceBundleTemplateTable)

class ArmyFieldConfigConfig final : public IConfig {
    EMBER_CONFIG_ROW(ArmyFieldConfigConfig, "armyFieldConfig", EMBER_ARMY_FIELD_CONFIG_MEMBERS)
};

}  // namespace Model::Configs
