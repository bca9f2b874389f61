#pragma once
// Whether a squad card can be upgraded by merging it with a copy of the same troop and level,
// answered from the player's squads and cached, since a panel refresh asks for every visible
// card. The inventory panel clears the cache whenever it rebuilds. Main thread only.

#include <cstdint>
#include <memory>

#include "records/army/SquadData.h"

namespace Client {

class UpgradeHelper {
public:
    using SquadPtr = std::shared_ptr<Meta::Army::SquadData>;

    UpgradeHelper() = delete;

    // The answer kept for an equal squad (all four fields), else a fresh one, then kept. An
    // answer for a squad's old values may linger until ClearCache.
    static bool IsCanUpgradeCached(const SquadPtr& squadData);
    static void ClearCache();

    // False for no squad; true when its copies in the inventory (itself included when it is
    // there) and the battlefield squads it can merge with come to more than one.
    static bool IsCanUpgrade(const SquadPtr& squadData);
    // 0 at the troop's top level (its level row count); else the inventory squads of that name
    // and level. A name without a troop fails with GameLogicMetaException.
    static int32_t GetDuplicatesFromInventoryCells(const SquadPtr& squadData);
    // The battlefield squads the merge rules let squadData merge with.
    static int32_t GetDuplicatedFromBattleCells(const SquadPtr& squadData);
};

}  // namespace Client
