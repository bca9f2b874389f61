#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_NODE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "questNode".
class QuestNodeConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestNodeConfig, "questNode", EMBER_QUEST_NODE_MEMBERS)
};

}  // namespace Model::Configs
