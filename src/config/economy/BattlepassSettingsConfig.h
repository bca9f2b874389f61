/*
 * Defines a config row made of a string key and four references, each into a different table: pass
 * link, first daily quest node, special quest set and ratio schedule. The class takes its members
 * from the one macro list.
 */
#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_SETTINGS_MEMBERS(FIELD, REF, IDLIST)           \
    FIELD(std::string, Key, "key")                                      \
    REF(BattlepassLinkConfig, BattlepassLinkId, BattlepassLinkTable)    \
    REF(QuestNodeConfig, InitialDailyQuestNodeId, QuestNodeTable)       \
    REF(QuestSetSpecialConfig, QuestSetSpecialId, QuestSetSpecialTable) \
    REF(QuestRatioScheduleConfig, ScheduleRatioId, QuestRatioScheduleTable)

// The daily and special quests of a pass.
class BattlepassSettingsConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassSettingsConfig, "battlepassSettings", EMBER_BATTLEPASS_SETTINGS_MEMBERS)
};

}  // namespace Model::Configs
