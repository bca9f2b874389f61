#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

#define EMBER_PLACEMENT_OFFER_BANK_HERO_SKIN_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                       \
    REF(OfferHeroSkinConfig, Offer, OfferHeroSkinTable)                  \
    REF(LocalizationConfig, Title_Localized, LocalizationTable)          \
    FIELD(std::optional<std::string>, Category)                          \
    FIELD(int32_t, CategoryOrder)                                        \
    FIELD(std::optional<std::string>, Style)                             \
    REF(ResourceConfig, Icon, ResourceTable)

// A hero skin tile of the bank's skin or PvP section.
class PlacementOfferBankHeroSkinConfig : public IConfig, public IPlacementOffer {
    EMBER_CONFIG_ROW(PlacementOfferBankHeroSkinConfig, "placementOfferBankHeroSkin",
                     EMBER_PLACEMENT_OFFER_BANK_HERO_SKIN_MEMBERS)

    bool IsAvailableForActivation(Locator& serviceLocator) const override;
    bool IsAvailableForWidget(Locator& serviceLocator, int64_t now) const override;
    const IConfig* Config() const override { return this; }
};

}  // namespace Model::Configs
