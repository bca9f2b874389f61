/*
 * Decides whether a formation slot can be bought, checking the campaign level first and then
 * whether the slot one Order below is already held. Nothing is kept between calls: the answer
 * depends on the arguments alone.
 */
#include "config/battle/PlayerFormationConfig.h"

#include <algorithm>

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PlayerFormationConfig, EMBER_PLAYER_FORMATION_MEMBERS)

PlayerFormationConfig::BuyCheck PlayerFormationConfig::CheckAvailableForBuy(
    const PlayerFormationConfig& slot, const ConfigTable<PlayerFormationConfig>& slots, int32_t campaignLevel,
    const std::vector<std::string>& heldSlotKeys) {
    // Equality refuses too: a slot requiring level 5 opens at campaign level 6.
    if (slot.RequiredCampaignLevel() >= campaignLevel) {
        return {false, "caption_formation_requires_level", slot.RequiredCampaignLevel(), false};
    }
    const PlayerFormationConfig* lower = nullptr;
    bool anyLower = false;
    for (auto&& entry : slots) {
        const PlayerFormationConfig* other = entry.second;
        if (other->Order() < slot.Order()) anyLower = true;
        // Widened to 64 bits so that subtracting 1 from the smallest int cannot overflow. If
        // several slots share that Order, the first one in table order is used.
        if (lower == nullptr && static_cast<int64_t>(other->Order()) == static_cast<int64_t>(slot.Order()) - 1) {
            lower = other;
        }
    }
    if (lower == nullptr) {
        if (!anyLower) return {true, std::nullopt, std::nullopt, false};
        return {false, "description_internal_error", std::nullopt, true};
    }
    if (std::find(heldSlotKeys.begin(), heldSlotKeys.end(), lower->Key()) != heldSlotKeys.end()) {
        return {true, std::nullopt, std::nullopt, false};
    }
    // The lower slot's Order plus one is this slot's own Order.
    return {false, "caption_formation_unavailable", static_cast<int32_t>(static_cast<uint32_t>(lower->Order()) + 1u),
            false};
}

}  // namespace Model::Configs
