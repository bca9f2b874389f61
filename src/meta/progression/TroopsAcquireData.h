#pragma once

#include <cstdint>

#include "records/progression/TroopsAcquireSource.h"

namespace Model::Configs {
class TroopsLevelConfig;
}

namespace Meta::Progression {

// Troops the player gained: which troop at which level, how many, and from where. The level
// row is owned by its table.
struct TroopsAcquireData {
    TroopsAcquireData(const Model::Configs::TroopsLevelConfig& troopsLevelConfig, int32_t count,
                      TroopsAcquireSource source)
        : TroopsLevelConfig(&troopsLevelConfig), Count(count), Source(source) {}

    const Model::Configs::TroopsLevelConfig* TroopsLevelConfig;
    int32_t Count;
    TroopsAcquireSource Source;
};

}  // namespace Meta::Progression
