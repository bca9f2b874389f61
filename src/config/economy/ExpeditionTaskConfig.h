#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_TASK_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "expeditionTask".
class ExpeditionTaskConfig : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionTaskConfig, "expeditionTask", EMBER_EXPEDITION_TASK_MEMBERS)
};

}  // namespace Model::Configs
