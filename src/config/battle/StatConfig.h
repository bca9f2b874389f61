#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// A stat id: a named counter every battle unit carries.
#define EMBER_STAT_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key)

class StatConfig final : public IConfig {
    EMBER_CONFIG_ROW(StatConfig, "stat", EMBER_STAT_MEMBERS)
};

}  // namespace Model::Configs
