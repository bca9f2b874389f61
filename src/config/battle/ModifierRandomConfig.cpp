/*
 * Gathers the weighted entries of a table in one pass and picks among them with a number the
 * caller has drawn. Items, TotalWeight and Pick all go through that pass, so the list and its sum
 * come from the same rows.
 */
#include "config/battle/ModifierRandomConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ModifierRandomConfig, EMBER_MODIFIER_RANDOM_MEMBERS, D::Children<&Self::Items>("Items"), D::Children<&Self::TotalWeight>("TotalWeight"))

void ModifierRandomConfig::EnsureInitialized() const {
    initialized_.Run([&] {
    auto items = Detail::GatherChildren<ModifierRandomNestedConfig>(
        *this, "Items", &IConfigManager::ModifierRandomNestedTable, &ModifierRandomNestedConfig::ModifierIdRef);
    // A 32-bit sum that wraps instead of overflowing.
    uint32_t total = 0;
    for (const auto* item : items) total += static_cast<uint32_t>(item->Weight());
    items_ = std::move(items);
    totalWeight_ = static_cast<int32_t>(total);
    });
}

float ModifierRandomConfig::Pick(int32_t r) const {
    const auto& items = Items();
    // Summed in 64 bits, so unlike the stored total it does not wrap.
    int64_t weight = 0;
    for (const auto* item : items) {
        weight += item->Weight();
        // With weights 10, 30 and 60, r = 10 passes the first item (10 > 10 is false) and takes
        // the second at 40.
        if (weight > r) return item->Modifier();
    }
    throw Ember::InvalidOperationException(Ember::Format(
        "Failed to pick rnd:[{0}] total:[{1}] totalWeight:[{2}] weight:[{3}] cfgkey:[{4}]", r, TotalWeight(),
        TotalWeight(), weight, Key()));
}

}  // namespace Model::Configs
