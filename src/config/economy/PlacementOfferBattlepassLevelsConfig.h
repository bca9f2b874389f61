#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_BATTLEPASS_LEVELS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                          \
    REF(OfferBattlepassLevelsConfig, OfferId1, OfferBattlepassLevelsTable)  \
    REF(OfferBattlepassLevelsConfig, OfferId2, OfferBattlepassLevelsTable)  \
    REF(OfferBattlepassLevelsConfig, OfferId3, OfferBattlepassLevelsTable)

// The three battle pass level packs sold together; never a widget of its own.
class PlacementOfferBattlepassLevelsConfig : public IConfig, public IPlacementOffer {
    EMBER_CONFIG_ROW(PlacementOfferBattlepassLevelsConfig, "placementOfferBattlepassLevels",
                     EMBER_PLACEMENT_OFFER_BATTLEPASS_LEVELS_MEMBERS)

    bool IsAvailableForActivation(Locator& serviceLocator) const override;
    bool IsAvailableForWidget(Locator&, int64_t) const override { return false; }
    const IConfig* Config() const override { return this; }
};

}  // namespace Model::Configs
