/*
 * Builds a special set's map of nested rows from one pass over their table.
 */
#include "config/economy/QuestSetSpecialConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/QuestSetSpecialNestedConfig.h"

namespace Model::Configs {

const QuestSetSpecialConfig::QuestMap& QuestSetSpecialConfig::Quests() const {
    return quests_.Get([this] {
        QuestMap quests;
        ConfigTable<QuestSetSpecialNestedConfig>* rows =
            Detail::RowManager(*this, "Quests").QuestSetSpecialNestedTable();
        if (rows == nullptr)
            return quests;
        for (auto&& entry : *rows) {
            QuestSetSpecialNestedConfig* nested = entry.second;
            // The null test must come first, since the comparison reads through the pointer.
            if (nested == nullptr || nested->QuestSetSpecialId() != Key())
                continue;
            // The map holds the nested row, not the quest it names, so Day and Order stay
            // reachable and a row whose quest id names nothing is still listed.
            quests.Add(nested->Key(), nested);
        }
        return quests;
    });
}

EMBER_CONFIG_DECLARATION(QuestSetSpecialConfig, EMBER_QUEST_SET_SPECIAL_MEMBERS,
                         D::Children<&Self::Quests>("Quests"))

}  // namespace Model::Configs
