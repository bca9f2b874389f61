#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_ANALYTICS_CATEGORY_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "analyticsCategory".
class AnalyticsCategoryConfig : public IConfig {
    EMBER_CONFIG_ROW(AnalyticsCategoryConfig, "analyticsCategory", EMBER_ANALYTICS_CATEGORY_MEMBERS)
};

}  // namespace Model::Configs
