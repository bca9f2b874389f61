#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_SERVER_SCHEDULE_OFFER_HERO_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "serverScheduleOfferHero".
class ServerScheduleOfferHeroConfig : public IConfig {
    EMBER_CONFIG_ROW(ServerScheduleOfferHeroConfig, "serverScheduleOfferHero",
                     EMBER_SERVER_SCHEDULE_OFFER_HERO_MEMBERS)
};

}  // namespace Model::Configs
