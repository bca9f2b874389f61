#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_BANK_HERO_SKIN_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "placementOfferBankHeroSkin".
class PlacementOfferBankHeroSkinConfig : public IConfig, public IPlacementOffer {
    EMBER_CONFIG_ROW(PlacementOfferBankHeroSkinConfig, "placementOfferBankHeroSkin",
                     EMBER_PLACEMENT_OFFER_BANK_HERO_SKIN_MEMBERS)

    const IConfig* Config() const override { return this; }
};

}  // namespace Model::Configs
