/*
 * Holds one step of a beginner offer: the campaign level it starts from, three currency amounts,
 * and a hero and a troops row with their counts. The offer selects one entry by level and pays
 * that entry alone, so amounts are not added up across steps.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// What a beginner offer pays from one campaign level on; held only in the offer's entries.
#define EMBER_OFFER_BEGINNER_ENTRY_MEMBERS(FIELD, REF, IDLIST)      \
    FIELD(int32_t, MinCampaignLevel)                                \
    FIELD(int32_t, GoldAmount)                                      \
    FIELD(int32_t, GemAmount)                                       \
    FIELD(int32_t, BadgesX2Amount)                                  \
    REF(HeroConfig, HeroId, HeroTable)                              \
    FIELD(int32_t, HeroAmount)                                      \
    REF(TroopsLevelConfig, TroopsLevelId, TroopsLevelTable)         \
    FIELD(int32_t, TroopsAmount)

// HeroId and TroopsLevelId may stay empty while their amounts are 0; a positive amount beside an
// empty reference makes the offer refuse its plan.
class OfferBeginnerEntryConfig final : public IConfig {
    EMBER_CONFIG_ROW(OfferBeginnerEntryConfig, "offerBeginnerEntry", EMBER_OFFER_BEGINNER_ENTRY_MEMBERS)
};

}  // namespace Model::Configs
