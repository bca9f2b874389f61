#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_BANK_STYLE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                   \
    FIELD(int32_t, ImageWidth)                                       \
    FIELD(int32_t, ImageHeigh)                                       \
    FIELD(int32_t, ImageAngle)                                       \
    FIELD(int32_t, CounterRightPadding)

// The image size, rotation and counter margin of a bank tile in the "extended" layout.
class PlacementOfferBankStyleConfig : public IConfig {
    EMBER_CONFIG_ROW(PlacementOfferBankStyleConfig, "placementOfferBankStyle",
                     EMBER_PLACEMENT_OFFER_BANK_STYLE_MEMBERS)
};

}  // namespace Model::Configs
