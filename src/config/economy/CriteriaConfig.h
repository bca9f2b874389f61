#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CRITERIA_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "criteria".
class CriteriaConfig : public IConfig {
    EMBER_CONFIG_ROW(CriteriaConfig, "criteria", EMBER_CRITERIA_MEMBERS)
};

}  // namespace Model::Configs
