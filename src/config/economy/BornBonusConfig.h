#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BORN_BONUS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "bornBonus".
class BornBonusConfig : public IConfig {
    EMBER_CONFIG_ROW(BornBonusConfig, "bornBonus", EMBER_BORN_BONUS_MEMBERS)
};

}  // namespace Model::Configs
