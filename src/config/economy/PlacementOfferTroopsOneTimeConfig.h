#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_TROOPS_ONE_TIME_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "placementOfferTroopsOneTime".
class PlacementOfferTroopsOneTimeConfig : public IConfig {
    EMBER_CONFIG_ROW(PlacementOfferTroopsOneTimeConfig, "placementOfferTroopsOneTime",
                     EMBER_PLACEMENT_OFFER_TROOPS_ONE_TIME_MEMBERS)
};

}  // namespace Model::Configs
