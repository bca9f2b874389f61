#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_RARITY_DURATION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(int32_t, DurationSec)                                      \
    REF(LocalizationConfig, HintLocalized, LocalizationTable)

// A task's duration for a hero of one rarity; held only inside a task's DurationRarity.
class ExpeditionRarityDurationConfig final : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionRarityDurationConfig, "expeditionRarityDuration",
                     EMBER_EXPEDITION_RARITY_DURATION_MEMBERS)
};

}  // namespace Model::Configs
