#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_BATTLEPASS_LEVELS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerBattlepassLevels".
class OfferBattlepassLevelsConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferBattlepassLevelsConfig, "offerBattlepassLevels",
                     EMBER_OFFER_BATTLEPASS_LEVELS_MEMBERS)
};

}  // namespace Model::Configs
