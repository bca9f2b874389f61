#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IOffer.h"

namespace Model::Configs {

#define EMBER_OFFER_SELECTABLE_HERO_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "offerSelectableHero".
class OfferSelectableHeroConfig : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferSelectableHeroConfig, "offerSelectableHero", EMBER_OFFER_SELECTABLE_HERO_MEMBERS)
};

}  // namespace Model::Configs
