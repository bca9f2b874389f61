#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_SERVER_SCHEDULE_OFFER_HERO_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                                   \
    REF(OfferLobbyHeroConfig, OfferX1, OfferLobbyHeroTable)          \
    REF(OfferLobbyHeroConfig, OfferX12, OfferLobbyHeroTable)

// A pair of lobby hero offers the server's offer schedule may choose.
class ServerScheduleOfferHeroConfig : public IConfig {
    EMBER_CONFIG_ROW(ServerScheduleOfferHeroConfig, "serverScheduleOfferHero",
                     EMBER_SERVER_SCHEDULE_OFFER_HERO_MEMBERS)
};

}  // namespace Model::Configs
