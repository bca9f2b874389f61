#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_BATTLEPASS_LEVELS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "placementOfferBattlepassLevels".
class PlacementOfferBattlepassLevelsConfig : public IConfig, public IPlacementOffer {
    EMBER_CONFIG_ROW(PlacementOfferBattlepassLevelsConfig, "placementOfferBattlepassLevels",
                     EMBER_PLACEMENT_OFFER_BATTLEPASS_LEVELS_MEMBERS)

    const IConfig* Config() const override { return this; }
};

}  // namespace Model::Configs
