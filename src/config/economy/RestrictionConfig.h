#pragma once
#include <optional>
#include <string>

#include <boost/json.hpp>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// Command is one expression of the rule language, kept as written; evaluated as a condition.
#define EMBER_RESTRICTION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                    \
    FIELD(std::optional<std::string>, Title)          \
    FIELD(boost::json::value, Command)

// A row of the table "restriction".
class RestrictionConfig : public IConfig {
    EMBER_CONFIG_ROW(RestrictionConfig, "restriction", EMBER_RESTRICTION_MEMBERS)
};

}  // namespace Model::Configs
