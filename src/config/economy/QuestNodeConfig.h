#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_NODE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                   \
    REF(QuestSetConfig, QuestSetId, QuestSetTable)

// A node of the daily quest graph: the quests of a day spent on it.
class QuestNodeConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestNodeConfig, "questNode", EMBER_QUEST_NODE_MEMBERS)

    // Where each "questNodeNested" edge leaving this very node leads, in file order: one
    // entry per edge, null for an edge whose next id is empty or names no node.
    const std::vector<QuestNodeConfig*>& NextPossibleQuestNodes() const;

private:
    OnceValue<std::vector<QuestNodeConfig*>> nextPossibleQuestNodes_;
};

}  // namespace Model::Configs
