/*
 * Declares the row of a premium campaign offer: a task set reference next to the shared offer
 * members. The OfferRow base passes the row to its shop offer, while the payout itself is left to
 * the campaign service.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

#define EMBER_OFFER_PREMIUM_CAMPAIGN_MEMBERS(FIELD, REF, IDLIST)                              \
    FIELD(std::string, Key, "key")                                                            \
    REF(PremiumCampaignTaskSetConfig, PremiumCampaignTaskSetId, PremiumCampaignTaskSetTable)  \
    EMBER_OFFER_SHARED_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerPremiumCampaign".
class OfferPremiumCampaignConfig : public IConfig,
                                   public OfferRow<Meta::Managers::ShopOfferKind::BankOfferPremiumCampaign> {
    EMBER_CONFIG_ROW(OfferPremiumCampaignConfig, "offerPremiumCampaign", EMBER_OFFER_PREMIUM_CAMPAIGN_MEMBERS)

    void TakeReward(Locator& serviceLocator) const override;
    // Confirms only that the campaign service can be had; the task set reference is not looked at.
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
