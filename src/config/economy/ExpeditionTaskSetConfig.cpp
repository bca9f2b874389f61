#include "config/economy/ExpeditionTaskSetConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ExpeditionTaskConfig.h"

namespace Model::Configs {

const std::vector<ExpeditionTaskConfig*>& ExpeditionTaskSetConfig::TasksList() const {
    return tasksList_.Get(*this, Tasks, &IConfigManager::ExpeditionTaskTable);
}

EMBER_CONFIG_DECLARATION(ExpeditionTaskSetConfig, EMBER_EXPEDITION_TASK_SET_MEMBERS,
                         D::PublicField<&Self::Tasks>("tasks", "Tasks"),
                         D::Children<&Self::TasksList>("TasksList"))

}  // namespace Model::Configs
