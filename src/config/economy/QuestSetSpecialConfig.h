#pragma once
#include <string>

#include "config/ConfigTable.h"
#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_SET_SPECIAL_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key, "key")

// The special quests of a battle pass, each with the first day it may be handed out on.
class QuestSetSpecialConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestSetSpecialConfig, "questSetSpecial", EMBER_QUEST_SET_SPECIAL_MEMBERS)

    using QuestMap =
        Battle::Utils::OrderedCollections::OrderedDictionary<std::string, QuestSetSpecialNestedConfig*>;

    // The "questSetSpecialNested" rows whose QuestSetSpecialId text equals this row's key
    // exactly, by their own key in file order.
    const QuestMap& Quests() const;

private:
    OnceValue<QuestMap> quests_;
};

}  // namespace Model::Configs
