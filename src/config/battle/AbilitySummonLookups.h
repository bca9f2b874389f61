#pragma once
// What the summoning ability rows read of the troop they summon.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Model::Configs::Detail {

// The summoned troop's level row for `level` (the troop's Levels keyed by it): a troop
// without that level fails with the map's missing-key error, a key naming no troop with an
// error naming the row.
inline const TroopsLevelConfig& SummonedTroopLevel(std::string_view table, std::string_view key,
                                                   const std::optional<std::string>& troopId,
                                                   const TroopsConfig* troop, int32_t level) {
    if (troop == nullptr) {
        throw Ember::InvalidOperationException(Ember::Format("Table '{0}', row '{1}': SummonedTroopId '{2}' names no troop.",
                                                             table, key, troopId.value_or("")));
    }
    return *troop->Levels().Item(level);
}

}  // namespace Model::Configs::Detail
