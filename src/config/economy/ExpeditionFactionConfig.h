/*
 * Defines the expedition faction row, which is mostly references: map slot, texts, images, colours
 * and a troop chest, with three plain numbers for reward and progress thresholds. The class body
 * and the declaration in the .cpp expand the same member list, and that .cpp includes the header
 * of each row type referred to here.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The images come from two tables: MapSlotIcon and FactionArt are ResourceTable rows, Icon and
// RewardImageIcon are ResourceBundleSpriteTable rows, so an id from one does not fit the other.
#define EMBER_EXPEDITION_FACTION_MEMBERS(FIELD, REF, IDLIST)                    \
    FIELD(std::string, Key, "key")                                              \
    REF(ExpeditionMapSlotConfig, MapSlotId, ExpeditionMapSlotTable)             \
    REF(LocalizationConfig, DescriptionProgress, LocalizationTable)             \
    REF(ResourceConfig, MapSlotIcon, ResourceTable)                             \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)            \
    REF(ResourceConfig, FactionArt, ResourceTable)                              \
    REF(ColorConfig, Color, ColorTable)                                         \
    REF(ColorConfig, ColorRibbon, ColorTable)                                   \
    FIELD(int32_t, RewardRequired)                                              \
    FIELD(int32_t, GlobalProgressLevelRequired)                                 \
    REF(LocalizationConfig, DescriptionProgressLocalized, LocalizationTable)    \
    FIELD(int32_t, RewardsCount)                                                \
    REF(ResourceBundleSpriteConfig, RewardImageIcon, ResourceBundleSpriteTable) \
    REF(TroopChestConfig, TroopChestId, TroopChestTable)

// An expedition faction: its marker and art on the map, its colours and the chest its
// progress earns.
class ExpeditionFactionConfig final : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionFactionConfig, "expeditionFaction", EMBER_EXPEDITION_FACTION_MEMBERS)
};

}  // namespace Model::Configs
