#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/OfferLobbyTroopsEntryConfig.h"
#include "config/economy/OfferRow.h"

namespace Model::Configs {

// Troop chest bundles with a buy limit, the first purchase possibly paying double. Its entries
// are a public field, declared after the list.
#define EMBER_OFFER_LOBBY_TROOPS_MEMBERS(FIELD, REF, IDLIST)                           \
    FIELD(std::string, Key, "key")                                                     \
    FIELD(int32_t, BuyLimit)                                                           \
    FIELD(bool, DoubleOfferAvailable)                                                  \
    REF(ResourceBundleTemplateConfig, SelectionTemplate, ResourceBundleTemplateTable)  \
    FIELD(std::string, FlagStyle)                                                      \
    REF(LocalizationConfig, OfferName, LocalizationTable)                              \
    EMBER_OFFER_PRICE_MEMBERS(FIELD, REF, IDLIST)                                      \
    EMBER_OFFER_COUNTER_MEMBERS(FIELD, REF, IDLIST)                                    \
    REF(ResourceBundleTemplateConfig, GachaTemplate, ResourceBundleTemplateTable)      \
    EMBER_OFFER_PROMO_MEMBERS(FIELD, REF, IDLIST)

// A row of the table "offerLobbyTroops".
class OfferLobbyTroopsConfig : public IConfig, public OfferRow<Meta::Managers::ShopOfferKind::BankOfferLobbyTroops> {
    EMBER_CONFIG_ROW(OfferLobbyTroopsConfig, "offerLobbyTroops", EMBER_OFFER_LOBBY_TROOPS_MEMBERS)

    // The troop chests of one purchase (JSON "entries").
    std::vector<OfferLobbyTroopsEntryConfig> Entries;

    void TakeReward(Locator& serviceLocator) const override;
    // The payout of a purchase that pays double.
    void TakeRewardDouble(Locator& serviceLocator) const;
    void CheckReward(Locator& serviceLocator) const override;
};

}  // namespace Model::Configs
