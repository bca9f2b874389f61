#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/ModifierRandomNestedConfig.h"
#include "config/OnceValue.h"

namespace Model::Configs {

// A weighted table of multipliers, drawn by the meta game.
#define EMBER_MODIFIER_RANDOM_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key)

class ModifierRandomConfig final : public IConfig {
    EMBER_CONFIG_ROW(ModifierRandomConfig, "modifierRandom", EMBER_MODIFIER_RANDOM_MEMBERS)

    // The "modifierRandomNested" rows of this table in file order.
    const std::vector<ModifierRandomNestedConfig*>& Items() const {
        EnsureInitialized();
        return items_;
    }

    // The sum of the items' weights.
    int32_t TotalWeight() const {
        EnsureInitialized();
        return totalWeight_;
    }

    // The Modifier of the first item whose running weight exceeds r, r being drawn from 0 to
    // TotalWeight - 1 (0 for a zero total); a table that yields none fails the draw.
    float Pick(int32_t r) const;

private:
    void EnsureInitialized() const;

    mutable std::vector<ModifierRandomNestedConfig*> items_;
    mutable int32_t totalWeight_ = 0;
    OnceFlag initialized_;
};

}  // namespace Model::Configs
