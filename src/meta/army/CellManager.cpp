/*
 * Works out which cells of the army field are open, from the table row that applies to the
 * player's campaign level. The level is read afresh at each call, so the size follows it without
 * any notification. CurrentRow picks the row, and SizeOf and IsCellAvailable centre its width by
 * the same formula, which must stay equal in both.
 */
#include "meta/army/CellManager.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/ArmyFieldConfigConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "services/army/IPlayerManager.h"

namespace Meta::Managers {

using Model::Configs::ArmyFieldConfigConfig;

void CellManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    playerManager_ = Detail::Require<IPlayerManager>(serviceLocator).get();
}

// The same row as a stable descending sort by FromLvl followed by the first row reached.
const ArmyFieldConfigConfig& CellManager::CurrentRow() const {
    const int32_t level = playerManager_->CurrentLevel();
    const ArmyFieldConfigConfig* best = nullptr;
    for (const auto& entry : *configManager_->ArmyFieldConfigTable()) {
        const ArmyFieldConfigConfig* row = entry.second;
        // With rows opening at 1, 5 and 10, level 7 picks 5. The strict comparison keeps the first
        // row reached among equals.
        if (row->FromLvl() <= level && (best == nullptr || row->FromLvl() > best->FromLvl())) {
            best = row;
        }
    }
    if (best == nullptr) {
        throw Ember::InvalidOperationException(Ember::Format("No army field row opens at campaign level {0}", level));
    }
    return *best;
}

BattlefieldSize CellManager::SizeOf(const ArmyFieldConfigConfig& row) {
    // Halving truncates, so an odd remainder goes to the right: a side of 8 and a width of 5 would
    // start at column 1 and leave two columns after it.
    return BattlefieldSize(Utils::Point((BattlefieldSideCellsCount - row.Width()) / 2, 0),
                           Utils::Point(row.Width(), row.Height()));
}

BattlefieldSize CellManager::GetCurrentBattlefieldSize() {
    return SizeOf(CurrentRow());
}

BattlefieldSize CellManager::GetMaxBattlefieldSize() {
    const ArmyFieldConfigConfig* best = nullptr;
    for (const auto& entry : *configManager_->ArmyFieldConfigTable()) {
        // The largest FromLvl decides, not the area, and here the last row reached wins a tie.
        if (best == nullptr || entry.second->FromLvl() >= best->FromLvl()) {
            best = entry.second;
        }
    }
    if (best == nullptr) {
        throw Ember::InvalidOperationException("The army field table has no rows");
    }
    return SizeOf(*best);
}

bool CellManager::IsCellAvailable(int32_t cellIndex) {
    const ArmyFieldConfigConfig& row = CurrentRow();
    // Truncating remainder and quotient: a negative index lands outside row 0 and up.
    const int32_t column = cellIndex % BattlefieldSideCellsCount;
    const int32_t rowIndex = cellIndex / BattlefieldSideCellsCount;
    const int32_t first = (BattlefieldSideCellsCount - row.Width()) / 2;
    // Were the side 8, index -1 would give row 0 but column -1 and fail the column test, while -8
    // would give column 0 and row -1.
    return column >= first && column <= first + row.Width() - 1 && rowIndex >= 0 && rowIndex <= row.Height() - 1;
}

}  // namespace Meta::Managers
