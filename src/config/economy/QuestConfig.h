#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "quest".
class QuestConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestConfig, "quest", EMBER_QUEST_MEMBERS)
};

}  // namespace Model::Configs
