#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_SET_SPECIAL_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "questSetSpecialNested".
class QuestSetSpecialNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestSetSpecialNestedConfig, "questSetSpecialNested",
                     EMBER_QUEST_SET_SPECIAL_NESTED_MEMBERS)
};

}  // namespace Model::Configs
