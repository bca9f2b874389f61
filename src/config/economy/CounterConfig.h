#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_COUNTER_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "counter".
class CounterConfig : public IConfig {
    EMBER_CONFIG_ROW(CounterConfig, "counter", EMBER_COUNTER_MEMBERS)
};

}  // namespace Model::Configs
