#pragma once
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_TASK_SET_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key, "key")

// The tasks offered for an expedition. Tasks is a public field, declared after the list.
class ExpeditionTaskSetConfig final : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionTaskSetConfig, "expeditionTaskSet", EMBER_EXPEDITION_TASK_SET_MEMBERS)

    // Task keys in the order offered (JSON "tasks").
    std::vector<std::string> Tasks;

    // The task rows of Tasks, skipping empty keys and keys of no task; built once.
    const std::vector<ExpeditionTaskConfig*>& TasksList() const;

private:
    LazyIdList<ExpeditionTaskConfig> tasksList_;
};

}  // namespace Model::Configs
