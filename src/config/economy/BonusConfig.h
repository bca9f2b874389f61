#pragma once
#include <string>

#include <boost/json.hpp>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// Command is one expression of the rule language, kept as written; evaluated for its effects.
#define EMBER_BONUS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")              \
    FIELD(boost::json::value, Command)

// A row of the table "bonus".
class BonusConfig : public IConfig {
    EMBER_CONFIG_ROW(BonusConfig, "bonus", EMBER_BONUS_MEMBERS)
};

}  // namespace Model::Configs
