#pragma once
// The tower level rows grouped by tower id and level, built once at the first lookup from the
// composite tower table of the current config manager.

#include <cstdint>
#include <functional>
#include <string>

#include "config/ConfigTable.h"
#include "config/battle/IBsTower.h"

namespace BrambleSiege::Gameplay::Data {

class TowerLevelsHelper {
public:
    using TableSource = std::function<Model::Configs::CompositeTable<Model::Configs::IBsTower>*()>;

    // The row, or null when the tower id or the level has none. Two rows of one tower id and
    // level fail the lookup that builds the caches.
    static const Model::Configs::IBsTower* GetTowerConfig(const std::string& towerId, int32_t level);
    static bool IsMaxLevel(const std::string& towerId, int32_t currentLevel);
    // KeyNotFoundException for a tower id without rows.
    static int32_t GetMaxLevel(const std::string& towerId);

    // Where the rows come from (tests and tools point it elsewhere); drops the caches, which
    // the next lookup builds from the new source. Empty: the current config manager's table.
    static void SetTableSource(TableSource source);
};

}  // namespace BrambleSiege::Gameplay::Data
