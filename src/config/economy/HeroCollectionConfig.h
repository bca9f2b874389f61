#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_HERO_COLLECTION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "heroCollection".
class HeroCollectionConfig : public IConfig {
    EMBER_CONFIG_ROW(HeroCollectionConfig, "heroCollection", EMBER_HERO_COLLECTION_MEMBERS)
};

}  // namespace Model::Configs
