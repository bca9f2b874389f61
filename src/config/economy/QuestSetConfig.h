#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_SET_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "questSet".
class QuestSetConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestSetConfig, "questSet", EMBER_QUEST_SET_MEMBERS)
};

}  // namespace Model::Configs
