#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_SET_SPECIAL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "questSetSpecial".
class QuestSetSpecialConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestSetSpecialConfig, "questSetSpecial", EMBER_QUEST_SET_SPECIAL_MEMBERS)
};

}  // namespace Model::Configs
