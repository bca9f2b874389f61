#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IScheduleItem.h"

namespace Model::Configs {

#define EMBER_SCHEDULE_OFFER_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "scheduleOffer".
class ScheduleOfferConfig : public IConfig, public IScheduleItem {
    EMBER_CONFIG_ROW(ScheduleOfferConfig, "scheduleOffer", EMBER_SCHEDULE_OFFER_MEMBERS)
};

}  // namespace Model::Configs
