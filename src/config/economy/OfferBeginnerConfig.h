#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ActionOfferConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/OfferBeginnerEntryConfig.h"

namespace Model::Configs {

// A bundle whose contents grow with the player's campaign progress. Its entries are a public
// field, declared after the list.
#define EMBER_OFFER_BEGINNER_MEMBERS(FIELD, REF, IDLIST)                       \
    FIELD(std::string, Key)                                                    \
    REF(LocalizationConfig, Title, LocalizationTable)                          \
    REF(LocalizationConfig, Description, LocalizationTable)                    \
    FIELD(int32_t, ProfitBadgeAmount)                                          \
    REF(AnalyticsCategoryConfig, AnalyticsCategory, AnalyticsCategoryTable)    \
    REF(CriteriaConfig, CriteriaId, CriteriaTable)                             \
    FIELD(std::unique_ptr<ActionOfferConfig>, OnCriteria)                      \
    REF(SkuConfig, SkuId, SkuTable)                                            \
    REF(CurrencyConfig, PriceCurrencyId, CurrencyTable)                        \
    FIELD(int32_t, PriceCurrencyAmount)                                        \
    REF(CounterConfig, PurchaseCounterId, CounterTable)                        \
    FIELD(bool, IsPromoFlag)

// A row of the table "offerBeginner".
class OfferBeginnerConfig final : public IConfig, public IOffer {
    EMBER_CONFIG_ROW(OfferBeginnerConfig, "offerBeginner", EMBER_OFFER_BEGINNER_MEMBERS)

    // The contents by campaign level, in ascending MinCampaignLevel (JSON "entries").
    std::vector<OfferBeginnerEntryConfig> Entries;
};

}  // namespace Model::Configs
