#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_TYPE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "questType".
class QuestTypeConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestTypeConfig, "questType", EMBER_QUEST_TYPE_MEMBERS)
};

}  // namespace Model::Configs
