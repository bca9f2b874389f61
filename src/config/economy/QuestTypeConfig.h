/*
 * Declares the quest type row, which refers to a node of the quest graph.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// A type named in a REF must be complete where the declaration macro expands, so a new REF needs
// its header included in the .cpp file.
#define EMBER_QUEST_TYPE_MEMBERS(FIELD, REF, IDLIST)   \
    FIELD(std::string, Key, "key")                     \
    FIELD(std::optional<std::string>, Title_Localized) \
    FIELD(int32_t, DurationDays)                       \
    FIELD(int32_t, Order)                              \
    REF(QuestNodeConfig, InitialQuestNodeId, QuestNodeTable)

// A quest type; loaded and walked, read by no rule.
class QuestTypeConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestTypeConfig, "questType", EMBER_QUEST_TYPE_MEMBERS)
};

}  // namespace Model::Configs
