#include "config/economy/QuestConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/QuestTypeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(QuestConfig, EMBER_QUEST_MEMBERS, D::Field<&Self::criteria_>("criteria", "criteria"),
                         D::Children<&Self::Criteria>("Criteria"))

}  // namespace Model::Configs
