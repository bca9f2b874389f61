#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/BsTowerIdConfig.h"
#include "config/battle/BsUnitConfig.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IBsTower.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

#define EMBER_BS_TOWER_FACTORY_LEVEL_MEMBERS(FIELD, REF, IDLIST)             \
    FIELD(std::string, Key)                                                  \
    REF(BsTowerIdConfig, TowerId, BsTowerIdTable)                            \
    FIELD(int32_t, Level)                                                    \
    FIELD(int32_t, Capacity)                                                 \
    REF(ResourceBundleTemplateConfig, Template, ResourceBundleTemplateTable) \
    FIELD(float, UnitProduceCooldownInSec)                                   \
    FIELD(float, UnitDecreaseCooldownInSec)                                  \
    REF(BsUnitConfig, UnitId, BsUnitTable)                                   \
    FIELD(int32_t, UpgradeCost)                                              \
    FIELD(float, UpgradeDurationInSeconds)                                   \
    FIELD(float, Defence)

// One level of a factory tower type: produces a unit every UnitProduceCooldownInSec while below
// Capacity (more decay one every UnitDecreaseCooldownInSec). Upgrading to Level + 1, while such
// a row exists, spends UpgradeCost units and takes UpgradeDurationInSeconds.
class BsTowerFactoryLevelConfig final : public IConfig, public IBsTower {
    EMBER_CONFIG_ROW(BsTowerFactoryLevelConfig, "bsTowerFactoryLevel", EMBER_BS_TOWER_FACTORY_LEVEL_MEMBERS)
};

}  // namespace Model::Configs
