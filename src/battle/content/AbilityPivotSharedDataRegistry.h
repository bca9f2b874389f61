#pragma once
// Named points on a unit (a mouth, a staff tip) per unit config key, from the document
// "abilityPivot". Only an entry's Position is read by the simulation.

#include <string>

#include "base/Exceptions.h"
#include "battle/content/SimpleSharedDataRegistryBase.h"
#include "battle/world/Unit.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

struct AbilityPivotSharedDataEntry {
    // Offset from the unit's origin, in the unit's own frame.
    FixMath::F64Vec3 Position;
    FixMath::F64Quat Rotation;
    FixMath::F64Vec3 Size;

    static constexpr auto JsonMembers() {
        using ::JsonConverters::Member;
        return std::make_tuple(Member("Position", &AbilityPivotSharedDataEntry::Position),
                               Member("Rotation", &AbilityPivotSharedDataEntry::Rotation),
                               Member("Size", &AbilityPivotSharedDataEntry::Size));
    }
};

struct AbilityPivotSharedData {
    Utils::OrderedCollections::OrderedDictionary<std::string, AbilityPivotSharedDataEntry> Pivots;

    static constexpr auto JsonMembers() {
        return std::make_tuple(::JsonConverters::Member("Pivots", &AbilityPivotSharedData::Pivots));
    }
};

class AbilityPivotSharedDataRegistry final : public SimpleSharedDataRegistryBase<AbilityPivotSharedData> {
public:
    using SimpleSharedDataRegistryBase::Get;
    using SimpleSharedDataRegistryBase::SimpleSharedDataRegistryBase;

    std::string Key() const override { return "abilityPivot"; }

    // Null when the unit or its pivot is absent.
    const AbilityPivotSharedDataEntry* Get(const std::string& unitKey, const std::string& pivotId) const {
        const AbilityPivotSharedData* data = Get(unitKey);
        if (data == nullptr || !data->Pivots.ContainsKey(pivotId)) {
            return nullptr;
        }
        return &data->Pivots.Item(pivotId);
    }
};

namespace AbilityPivotStorageExtensions {

// Where a unit's pivot is in the world: the unit's position plus its rotation applied to the
// pivot's offset. Writes the unit's own position and returns false when the unit's key or
// the pivot has no entry.
inline bool TryGetPosition(const AbilityPivotSharedDataRegistry& registry, const Unit& unit,
                           const std::string& pivotId, FixMath::F64Vec3& position) {
    if (!unit.Config) {
        throw Ember::NullReferenceException("The unit has no config row.");
    }
    const AbilityPivotSharedDataEntry* entry = registry.Get(unit.Config->Key(), pivotId);
    if (entry == nullptr) {
        position = unit.Position;
        return false;
    }
    position = unit.Position + unit.Rotation * entry->Position;
    return true;
}

inline FixMath::F64Vec3 GetPosition(const AbilityPivotSharedDataRegistry& registry, const Unit& unit,
                                    const std::string& pivotId) {
    FixMath::F64Vec3 position;
    TryGetPosition(registry, unit, pivotId, position);
    return position;
}

}  // namespace AbilityPivotStorageExtensions

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AbilityPivotSharedDataRegistry, "Battle.AbilityPivotSharedDataRegistry")
