/*
 * Builds a node's outgoing links by gathering its edge rows once and keeping the list of target
 * nodes.
 */
#include "config/economy/QuestNodeConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/QuestNodeNestedConfig.h"
#include "config/economy/QuestSetConfig.h"

namespace Model::Configs {

const std::vector<QuestNodeConfig*>& QuestNodeConfig::NextPossibleQuestNodes() const {
    return nextPossibleQuestNodes_.Get([this] {
        std::vector<QuestNodeConfig*> next;
        for (const auto* edge : Detail::GatherChildren<QuestNodeNestedConfig>(
                 *this, "NextPossibleQuestNodes", &IConfigManager::QuestNodeNestedTable,
                 &QuestNodeNestedConfig::QuestNodeIdRef)) {
            // Pushed without a null test so that entries stay one per edge: three edges whose
            // second names no node give {A, null, C}, and readers must test each pointer.
            next.push_back(edge->NextQuestNodeIdRef());
        }
        return next;
    });
}

EMBER_CONFIG_DECLARATION(QuestNodeConfig, EMBER_QUEST_NODE_MEMBERS,
                         D::Children<&Self::NextPossibleQuestNodes>("NextPossibleQuestNodes"))

}  // namespace Model::Configs
