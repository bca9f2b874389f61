#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_HERO_SKIN_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerHeroSkin".
class OfferHeroSkinConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferHeroSkinConfig, "offerHeroSkin", EMBER_OFFER_HERO_SKIN_MEMBERS)
};

}  // namespace Model::Configs
