#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

#define EMBER_BS_UNIT_MEMBERS(FIELD, REF, IDLIST)                            \
    FIELD(std::string, Key)                                                  \
    REF(ResourceBundleTemplateConfig, Template, ResourceBundleTemplateTable) \
    FIELD(float, Speed)                                                      \
    FIELD(float, Attack)                                                     \
    FIELD(float, Hp)

// A kind of unit moving between towers: Speed along the roads, Attack against a tower's Defence,
// Hp against arrows.
class BsUnitConfig final : public IConfig {
    EMBER_CONFIG_ROW(BsUnitConfig, "bsUnit", EMBER_BS_UNIT_MEMBERS)
};

}  // namespace Model::Configs
