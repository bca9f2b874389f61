#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTable.h"
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// A slot in which the player can save an army layout; slots are shown by ascending Order.
#define EMBER_PLAYER_FORMATION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                \
    FIELD(int32_t, Order)                                  \
    FIELD(int32_t, RequiredCampaignLevel)                  \
    REF(CurrencyConfig, PriceCurrencyId, CurrencyTable)    \
    FIELD(int32_t, PriceCurrencyAmount)

class PlayerFormationConfig final : public IConfig {
    EMBER_CONFIG_ROW(PlayerFormationConfig, "playerFormation", EMBER_PLAYER_FORMATION_MEMBERS)

    // Whether a slot may be bought now, and the text the UI shows when not: a localisation
    // key and its format argument, translated by the caller.
    struct BuyCheck {
        bool IsAvailable = false;
        std::optional<std::string> MessageKey;
        std::optional<int32_t> MessageArgument;
        // The slots skip an Order below this one: the data is wrong, the caller logs it.
        bool IsDataError = false;
    };

    // The campaign level must be above RequiredCampaignLevel; then the slot of Order one
    // lower must be held. The first slot (none lower at all) needs no lower slot.
    static BuyCheck CheckAvailableForBuy(const PlayerFormationConfig& slot, const ConfigTable<PlayerFormationConfig>& slots,
                                         int32_t campaignLevel, const std::vector<std::string>& heldSlotKeys);
};

}  // namespace Model::Configs
