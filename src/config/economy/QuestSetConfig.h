#pragma once
#include <string>

#include "config/ConfigTable.h"
#include "config/OnceValue.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_QUEST_SET_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key, "key")

// A set of quests handed out together, such as the quests of one daily node.
class QuestSetConfig : public IConfig {
    EMBER_CONFIG_ROW(QuestSetConfig, "questSet", EMBER_QUEST_SET_MEMBERS)

    using QuestMap = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, QuestConfig*>;

    // The quests of the "questSetNested" rows whose set is this very row, by quest key in file
    // order; a row whose quest names nothing is skipped. A quest listed twice fails every read.
    const QuestMap& Quests() const;

private:
    OnceValue<QuestMap> quests_;
};

}  // namespace Model::Configs
