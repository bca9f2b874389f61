/*
 * Declares an edge row holding two references into the node table.
 */
#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// QuestNodeConfig::NextPossibleQuestNodes gathers edges by QuestNodeId and follows
// NextQuestNodeId, so swapping the two would reverse the graph.
#define EMBER_QUEST_NODE_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                          \
    REF(QuestNodeConfig, QuestNodeId, QuestNodeTable)       \
    REF(QuestNodeConfig, NextQuestNodeId, QuestNodeTable)

// One edge of the daily quest graph.
class QuestNodeNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestNodeNestedConfig, "questNodeNested", EMBER_QUEST_NODE_NESTED_MEMBERS)
};

}  // namespace Model::Configs
