#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CONTENT_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "content".
class ContentConfig : public IConfig {
    EMBER_CONFIG_ROW(ContentConfig, "content", EMBER_CONTENT_MEMBERS)
};

}  // namespace Model::Configs
