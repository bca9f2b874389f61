#include "config/economy/QuestSetConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/QuestConfig.h"
#include "config/economy/QuestSetNestedConfig.h"

namespace Model::Configs {

const QuestSetConfig::QuestMap& QuestSetConfig::Quests() const {
    // Filled aside and kept only once whole, so a failed build leaves nothing half done.
    return quests_.Get([this] {
        QuestMap quests;
        ConfigTable<QuestSetNestedConfig>* rows = Detail::RowManager(*this, "Quests").QuestSetNestedTable();
        if (rows == nullptr)
            return quests;
        for (auto&& entry : *rows) {
            const QuestSetNestedConfig* nested = entry.second;
            if (nested == nullptr || nested->QuestSetIdRef() != this)
                continue;
            QuestConfig* quest = nested->QuestIdRef();
            if (quest == nullptr)
                continue;
            quests.Add(quest->Key(), quest);
        }
        return quests;
    });
}

EMBER_CONFIG_DECLARATION(QuestSetConfig, EMBER_QUEST_SET_MEMBERS, D::Children<&Self::Quests>("Quests"))

}  // namespace Model::Configs
