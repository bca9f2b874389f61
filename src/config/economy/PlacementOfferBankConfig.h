#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IPlacementOffer.h"

namespace Model::Configs {

// A tile of the bank: the bank offer it shows, its section and its look.
#define EMBER_PLACEMENT_OFFER_BANK_MEMBERS(FIELD, REF, IDLIST)                      \
    FIELD(std::string, Key)                                                         \
    REF(IOffer, Offer, BankOfferTable)                                              \
    REF(PlacementOfferBankStyleConfig, CustomStyleId, PlacementOfferBankStyleTable) \
    FIELD(std::optional<std::string>, Category)                                     \
    FIELD(int32_t, CategoryOrder)                                                   \
    FIELD(std::optional<std::string>, HeaderStyle)                                  \
    FIELD(std::optional<std::string>, ContentStyle)

// A row of the table "placementOfferBank".
class PlacementOfferBankConfig final : public IConfig, public IPlacementOffer {
    EMBER_CONFIG_ROW(PlacementOfferBankConfig, "placementOfferBank", EMBER_PLACEMENT_OFFER_BANK_MEMBERS)

    bool IsAvailableForActivation(Locator& serviceLocator) const override;
    bool IsAvailableForWidget(Locator& serviceLocator, int64_t now) const override;
    const IConfig* Config() const override { return this; }
};

}  // namespace Model::Configs
