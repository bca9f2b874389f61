#pragma once
// The radius query of the area systems: per active area, the units of its target group inside
// its circle, sector or rectangle that its hit list does not hold yet, in registry order.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/kernel/Job.h"
#include "battle/kernel/PerIndexResults.h"
#include "battle/systems/AreaEffect.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class UnitSystem;

// Reads the registry's lists, the active list and the hit list in place; nothing writes them
// while it runs. Writes only the result list of its own area index.
class GetUnitsInRadiusFromPositionJob final : public Job {
public:
    // One unit an area has hit.
    struct AffectedCharacter {
        int32_t aoeId = 0;
        int32_t characterIndex = 0;
        bool operator==(const AffectedCharacter&) const = default;
    };

    // One query result: the area's place in the active list at query time and the unit found.
    struct AffectedCharacterInRadiusWithPos {
        int32_t index = 0;
        int32_t affectedIndex = 0;
        bool operator==(const AffectedCharacterInRadiusWithPos&) const = default;
    };

    GetUnitsInRadiusFromPositionJob(UnitSystem& unitSystem, const std::vector<AffectedCharacter>& affectedCharactersBefore,
                                    const std::vector<AreaEffect>& positionRadiuses, IServiceLocator& locator);

    void Start(int count) override;
    void Complete() override;

    // The sector test: all around for angles outside 1..359, else the boundary is inside.
    static bool IsTargetInAngle(FixMath::F64Vec3 sourceForward, FixMath::F64Vec3 sourcePosition,
                                FixMath::F64Vec3 targetPosition, int32_t damageAngle);
    // The lower edges belong to the rectangle, the upper ones do not.
    static bool Contains(FixMath::F64Vec3 rectCenter, FixMath::F64 rectSizeX, FixMath::F64 rectSizeZ,
                         FixMath::F64Vec3 targetPosition);

    // The merged results of the last run, area index ascending.
    std::vector<AffectedCharacterInRadiusWithPos> AppliedCharacterRadiusesWithPos;

protected:
    void Execute(int index) override;

private:
    UnitSystem* unitSystem_;
    const std::vector<AreaEffect>* positionRadiuses_;
    const std::vector<AffectedCharacter>* affectedCharactersBefore_;
    const std::vector<bool>* existingCharacters = nullptr;
    const std::vector<FixMath::F64Vec3>* characterPositions = nullptr;
    const std::vector<int32_t>* characterGroups = nullptr;
    int32_t characterPositionsCount_ = 0;
    int32_t appliedCount_ = 0;
    // Per registry index: among the first appliedCount_ hit-list entries; taken at Start so
    // that only units some area has hit need the hit-list scan.
    std::vector<uint8_t> onHitList_;
    static constexpr size_t HitMarkRoom = 256;
    static constexpr int AreaRoom = 8;
    PerIndexResults<AffectedCharacterInRadiusWithPos> tempResults_;
};

}  // namespace Battle
