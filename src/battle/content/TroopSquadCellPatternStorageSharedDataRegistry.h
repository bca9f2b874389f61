#pragma once
// The local positions of a squad's units inside its formation cell, per cell pattern id,
// from the document "troopSquadCellPatten" (the key's spelling is part of the data).

#include <optional>
#include <string>
#include <vector>

#include "battle/content/SimpleSharedDataRegistryBase.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/battle/TroopsSquadCellPatternConfig.h"
#include "math/F64Vec3.h"

namespace Battle {

class TroopSquadCellPatternStorageSharedDataRegistry final
    : public SimpleSharedDataRegistryBase<std::vector<FixMath::F64Vec3>> {
public:
    using SimpleSharedDataRegistryBase::SimpleSharedDataRegistryBase;

    std::string Key() const override { return "troopSquadCellPatten"; }

    // An absent pattern places nobody.
    const std::vector<FixMath::F64Vec3>* GetDefault() const override { return &empty_; }

    // patternId: the PatternId of the troop level's cell pattern row, or empty when the level
    // names no row.
    const std::vector<FixMath::F64Vec3>& GetLocalUnitPositions(
        const std::optional<std::string>& patternId) const {
        return patternId ? *Get(*patternId) : *GetDefault();
    }

    // The positions under the PatternId of the level's cell pattern row; empty when the level
    // names no row, the row no PatternId, or the document lacks that id.
    const std::vector<FixMath::F64Vec3>& GetLocalUnitPositions(const ::Model::Configs::TroopsLevelConfig& level) const {
        const ::Model::Configs::TroopsSquadCellPatternConfig* row = level.CellPatternIdRef();
        return row != nullptr ? GetLocalUnitPositions(row->PatternId()) : *GetDefault();
    }

private:
    const std::vector<FixMath::F64Vec3> empty_{};
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TroopSquadCellPatternStorageSharedDataRegistry,
                "Battle.TroopSquadCellPatternStorageSharedDataRegistry")
