/*
 * Ties a pass, through its link row, to a featured unit and a chest hint text; the unit is typed
 * as the interface IUnit, so the reference is not bound to one concrete unit class.
 */
#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_ARENA_SETTINGS_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key, "key")                                   \
    REF(BattlepassLinkConfig, BattlepassLinkId, BattlepassLinkTable) \
    REF(IUnit, FeaturedUnitId, UnitTable)                            \
    REF(LocalizationConfig, ChestHintLocalizationId, LocalizationTable)

// The arena pass's featured unit.
class BattlepassArenaSettingsConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassArenaSettingsConfig, "battlepassArenaSettings",
                     EMBER_BATTLEPASS_ARENA_SETTINGS_MEMBERS)
};

}  // namespace Model::Configs
