#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_SET_SPECIAL_NESTED_MEMBERS(FIELD, REF, IDLIST)      \
    FIELD(std::string, Key, "key")                                      \
    REF(QuestSetSpecialConfig, QuestSetSpecialId, QuestSetSpecialTable) \
    REF(QuestConfig, QuestId, QuestTable)                               \
    FIELD(int32_t, Day)                                                 \
    FIELD(int32_t, Order)

// One quest of a special set and the first pass day it may be handed out on.
class QuestSetSpecialNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestSetSpecialNestedConfig, "questSetSpecialNested",
                     EMBER_QUEST_SET_SPECIAL_NESTED_MEMBERS)
};

}  // namespace Model::Configs
