#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_TASK_SET_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "expeditionTaskSet".
class ExpeditionTaskSetConfig : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionTaskSetConfig, "expeditionTaskSet", EMBER_EXPEDITION_TASK_SET_MEMBERS)
};

}  // namespace Model::Configs
