/*
 * Declares the link row that puts one quest into one set.
 */
#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// QuestSetConfig::Quests selects these rows by their set reference and keys its map by the quest's
// key, not by this Key.
#define EMBER_QUEST_SET_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                         \
    REF(QuestSetConfig, QuestSetId, QuestSetTable)         \
    REF(QuestConfig, QuestId, QuestTable)

// One quest of a quest set.
class QuestSetNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestSetNestedConfig, "questSetNested", EMBER_QUEST_SET_NESTED_MEMBERS)
};

}  // namespace Model::Configs
