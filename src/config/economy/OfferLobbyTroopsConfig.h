#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/OfferRow.h"

namespace Model::Configs {

#define EMBER_OFFER_LOBBY_TROOPS_MEMBERS(FIELD, REF, IDLIST)                      \
    FIELD(std::string, Key, "key")                                                \
    EMBER_OFFER_PRICE_MEMBERS(FIELD, REF, IDLIST)                                 \
    EMBER_OFFER_COUNTER_MEMBERS(FIELD, REF, IDLIST)                               \
    REF(ResourceBundleTemplateConfig, GachaTemplate, ResourceBundleTemplateTable) \
    EMBER_OFFER_PROMO_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerLobbyTroops".
class OfferLobbyTroopsConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferLobbyTroops> {
    EMBER_CONFIG_ROW(OfferLobbyTroopsConfig, "offerLobbyTroops", EMBER_OFFER_LOBBY_TROOPS_MEMBERS)
};

}  // namespace Model::Configs
