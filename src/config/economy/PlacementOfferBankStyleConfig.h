#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_BANK_STYLE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "placementOfferBankStyle".
class PlacementOfferBankStyleConfig : public IConfig {
    EMBER_CONFIG_ROW(PlacementOfferBankStyleConfig, "placementOfferBankStyle",
                     EMBER_PLACEMENT_OFFER_BANK_STYLE_MEMBERS)
};

}  // namespace Model::Configs
