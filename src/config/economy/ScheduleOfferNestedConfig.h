/*
 * Joins schedule offer items to shop offers: the item named by LinkId gathers this row into its
 * Offers() list, and its Schedule opens the offer named by OfferId.
 */
#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_SCHEDULE_OFFER_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                              \
    REF(ScheduleOfferConfig, LinkId, ScheduleOfferTable)        \
    REF(IOffer, OfferId, OfferTable)

// One offer that a schedule offer item opens.
class ScheduleOfferNestedConfig : public IConfig {
    EMBER_CONFIG_ROW(ScheduleOfferNestedConfig, "scheduleOfferNested", EMBER_SCHEDULE_OFFER_NESTED_MEMBERS)
};

}  // namespace Model::Configs
