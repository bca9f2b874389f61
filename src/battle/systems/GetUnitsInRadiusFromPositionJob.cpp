/*
 * Finds the units that active areas newly hit, for areas shaped as circles, sectors or rectangles.
 * Start snapshots the counts and marks units found in the hit list, Execute tests the units
 * against one area, and Complete merges the per-area results. The job only reads the hit list;
 * recording the new hits is left to its user, and a later run will report the same units again
 * unless they were added.
 */
#include "battle/systems/GetUnitsInRadiusFromPositionJob.h"

#include <algorithm>

#include "battle/world/UnitSystem.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

GetUnitsInRadiusFromPositionJob::GetUnitsInRadiusFromPositionJob(
    UnitSystem& unitSystem, const std::vector<AffectedCharacter>& affectedCharactersBefore,
    const std::vector<AreaEffect>& positionRadiuses, IServiceLocator& locator)
    : Job(locator),
      unitSystem_(&unitSystem),
      positionRadiuses_(&positionRadiuses),
      affectedCharactersBefore_(&affectedCharactersBefore) {
    // The merged hits of a step: room for the usual clash, so it grows seldom.
    AppliedCharacterRadiusesWithPos.reserve(128);
    // The hit marks and the per-area lists of a few areas over a full field from the start:
    // an area system first used mid-battle then allocates nothing.
    onHitList_.reserve(HitMarkRoom);
    tempResults_.Begin(AreaRoom);
    tempResults_.Begin(0);
}

void GetUnitsInRadiusFromPositionJob::Start(int count) {
    existingCharacters = &unitSystem_->existingCharacters;
    characterPositions = &unitSystem_->previousPositions;
    characterGroups = &unitSystem_->groups;
    characterPositionsCount_ = static_cast<int32_t>(characterPositions->size());
    tempResults_.Begin(count);
    appliedCount_ = static_cast<int32_t>(affectedCharactersBefore_->size());
    // Doubling room, so units joining the battle one by one do not grow it at every one.
    const auto units = static_cast<size_t>(characterPositionsCount_);
    // With room for 256 marks and 257 units, this grows to 512.
    if (onHitList_.capacity() < units) {
        onHitList_.reserve(std::max(units, onHitList_.capacity() * 2));
    }
    onHitList_.assign(units, 0);
    // A mark says that some area has hit the unit, not which one; Execute looks that up when it
    // matters. Entries with an index outside the registry are passed over, as they would write
    // outside the marks.
    for (const AffectedCharacter& hit : *affectedCharactersBefore_) {
        if (hit.characterIndex >= 0 && hit.characterIndex < characterPositionsCount_) {
            onHitList_[static_cast<size_t>(hit.characterIndex)] = 1;
        }
    }
    AppliedCharacterRadiusesWithPos.clear();
    Job::Start(count);
}

void GetUnitsInRadiusFromPositionJob::Execute(int index) {
    const AreaEffect& area = (*positionRadiuses_)[static_cast<size_t>(index)];
    auto& results = tempResults_.At(index);
    if (area.maxApply < 1 || characterPositionsCount_ == 0) {
        return;
    }
    const AffectedCharacter* applied = affectedCharactersBefore_->data();
    int32_t reported = 0;
    for (int32_t i = 0; reported < area.maxApply && i < characterPositionsCount_; ++i) {
        const auto slot = static_cast<size_t>(i);
        if (!(*existingCharacters)[slot]) {
            continue;
        }
        // The hit list comes before the group and distance tests.
        bool alreadyHit = false;
        // Unmarked units skip the scan. For a marked one, isCheckSameAoe decides: when false, a
        // hit by any area rules the unit out; when true, only a hit by this area's id does. With
        // the entry {7, 3} in the list, area 9 can still hit unit 3 if its flag is true.
        if (onHitList_[slot] != 0) {
            alreadyHit = !area.isCheckSameAoe;
            for (int32_t k = 0; !alreadyHit && k < appliedCount_; ++k) {
                alreadyHit = applied[k].characterIndex == i && applied[k].aoeId == area.id;
            }
        }
        if (alreadyHit || (*characterGroups)[slot] != area.targetGroupIndex) {
            continue;
        }
        const F64Vec3 unitPosition = (*characterPositions)[slot];
        bool hit;
        // A positive radius selects the circle or sector and the rectangle sizes are ignored.
        // Otherwise the rectangle applies, and with an X size of zero or less the area hits
        // nothing.
        if (area.sqrRadiusCurrent > F64::Zero) {
            const F64Vec3 offset = Core::Extensions::VectorExtensions::WithY(area.position - unitPosition, F64::Zero);
            hit = F64Vec3::LengthSqr(offset) < area.sqrRadiusCurrent &&
                  IsTargetInAngle(area.sourceForward, area.position, unitPosition, area.aoeAngle);
        } else {
            hit = area.aoeRectSizeX > F64::Zero &&
                  Contains(area.position, area.aoeRectSizeX, area.aoeRectSizeZ, unitPosition);
        }
        if (hit) {
            AppendResult(results, AffectedCharacterInRadiusWithPos{index, i});
            ++reported;
        }
    }
}

void GetUnitsInRadiusFromPositionJob::Complete() {
    // Workers must be done before their lists are merged.
    Job::Complete();
    tempResults_.MergeInto(AppliedCharacterRadiusesWithPos);
}

bool GetUnitsInRadiusFromPositionJob::IsTargetInAngle(F64Vec3 sourceForward, F64Vec3 sourcePosition,
                                                      F64Vec3 targetPosition, int32_t damageAngle) {
    // One unsigned comparison covers both ends: 0 and negative angles wrap to huge values and 360
    // gives 359, all above 358, so they count as all around. 1 gives 0 and 359 gives 358, which go
    // on to the angle test.
    if (static_cast<uint32_t>(damageAngle) - 1u > 358u) {
        return true;
    }
    // damageAngle is the full width of the sector, so 90 allows 45 degrees to either side of the
    // forward direction.
    return F64Vec3::Angle(sourceForward, targetPosition - sourcePosition) <= F64(damageAngle) / F64::Two;
}

// The rectangle lies along the X and Z axes, whatever way the source faces, and height is ignored.
// A center of 10 and a size of 4 cover 8 up to but not including 12, so a unit on the border of
// two adjoining rectangles belongs to just one.
bool GetUnitsInRadiusFromPositionJob::Contains(F64Vec3 rectCenter, F64 rectSizeX, F64 rectSizeZ,
                                               F64Vec3 targetPosition) {
    const F64 hx = rectSizeX / 2;
    const F64 hz = rectSizeZ / 2;
    return rectCenter.X() - hx <= targetPosition.X() && targetPosition.X() < rectCenter.X() + hx &&
           rectCenter.Z() - hz <= targetPosition.Z() && targetPosition.Z() < rectCenter.Z() + hz;
}

}  // namespace Battle
