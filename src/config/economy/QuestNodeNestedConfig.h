#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_NODE_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "questNodeNested".
class QuestNodeNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestNodeNestedConfig, "questNodeNested", EMBER_QUEST_NODE_NESTED_MEMBERS)
};

}  // namespace Model::Configs
