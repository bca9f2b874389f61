#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/OfferBeginnerEntryConfig.h"
#include "config/economy/OfferRow.h"

namespace Model::Configs {

// A bundle whose contents grow with the player's campaign progress. Its entries are a public
// field, declared after the list.
#define EMBER_OFFER_BEGINNER_MEMBERS(FIELD, REF, IDLIST)    \
    FIELD(std::string, Key)                                 \
    REF(LocalizationConfig, Title, LocalizationTable)       \
    REF(LocalizationConfig, Description, LocalizationTable) \
    FIELD(int32_t, ProfitBadgeAmount)                       \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerBeginner".
class OfferBeginnerConfig final : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankBeginnerOffer> {
    EMBER_CONFIG_ROW(OfferBeginnerConfig, "offerBeginner", EMBER_OFFER_BEGINNER_MEMBERS)

    // The contents by campaign level, in ascending MinCampaignLevel (JSON "entries").
    std::vector<OfferBeginnerEntryConfig> Entries;

    // The last entry passed before the first whose MinCampaignLevel is above level; a
    // GameDesignException when none was passed.
    const OfferBeginnerEntryConfig& GetEntryByCampaignLevel(int32_t level) const;

    void TakeReward(Locator& serviceLocator) const override;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
