/*
 * Tests each area at its current position and at evenly spaced points back towards its previous
 * one, so a unit between the two can still be found. Start rebinds the registry's lists and opens
 * the per-area result lists; Execute fills the list of its own index without a lock; Complete
 * joins them into AppliedCharacterRadiusesWithPos, which stays empty until then.
 */
#include "battle/systems/GetUnitsInRadiusPiercingJob.h"

#include <algorithm>

#include "battle/world/UnitSystem.h"
#include "math/VectorExtensions.h"

namespace Battle {

using Core::Extensions::VectorExtensions;
using FixMath::F64;
using FixMath::F64Vec3;

GetUnitsInRadiusPiercingJob::GetUnitsInRadiusPiercingJob(UnitSystem& unitSystem,
                                                         const std::vector<AffectedCharacter>& affectedCharactersBefore,
                                                         const std::vector<AreaEffectPiercing>& positionRadiuses,
                                                         IServiceLocator& locator)
    : Job(locator),
      unitSystem_(&unitSystem),
      positionRadiuses_(&positionRadiuses),
      affectedCharactersBefore_(&affectedCharactersBefore) {}

void GetUnitsInRadiusPiercingJob::Start(int count) {
    existingCharacters = &unitSystem_->existingCharacters;
    characterPositions = &unitSystem_->previousPositions;
    characterGroups = &unitSystem_->groups;
    tempResults_.Begin(count);
    AppliedCharacterRadiusesWithPos.clear();
    Job::Start(count);
}

// Both the flat distance and the angle test must pass; a unit exactly on the circle is outside.
bool GetUnitsInRadiusPiercingJob::IsHitAt(const AreaEffectPiercing& area, F64Vec3 center, F64Vec3 unitPosition) {
    const F64Vec3 offset = VectorExtensions::WithY(center - unitPosition, F64::Zero);
    return F64Vec3::LengthSqr(offset) < area.sqrRadius &&
           GetUnitsInRadiusFromPositionJob::IsTargetInAngle(area.sourceForward, center, unitPosition, area.aoeAngle);
}

void GetUnitsInRadiusPiercingJob::Execute(int index) {
    const AreaEffectPiercing& area = (*positionRadiuses_)[static_cast<size_t>(index)];
    auto& results = tempResults_.At(index);
    // The points lie at k / (n + 1) of the way back to prevPosition, which itself was the
    // tested point one step earlier.
    F64 step = F64::Zero;
    F64Vec3 dir = F64Vec3::zero;
    if (area.numExtraChecks >= 1) {
        const F64Vec3 seg = area.prevPosition - area.position;
        // With equal positions step and dir stay zero, so a zero-length segment is never
        // normalized and the extra checks just repeat area.position.
        if (F64Vec3::LengthSqr(seg) > F64::Zero) {
            // For a segment of length 8 and three extra checks the step is 2, giving points 2, 4
            // and 6 back; prevPosition at 8 is left out.
            step = seg.magnitude() / (area.numExtraChecks + 1);
            dir = seg.normalized();
        }
    }
    const auto count = static_cast<int32_t>(std::min(characterPositions->size(), existingCharacters->size()));
    const auto& applied = *affectedCharactersBefore_;
    int32_t reported = 0;
    // maxApply cuts the list in registry order, not by distance, and a value of zero or less
    // reports nothing.
    for (int32_t i = 0; reported < area.maxApply && i < count; ++i) {
        const auto slot = static_cast<size_t>(i);
        if (!(*existingCharacters)[slot]) {
            continue;
        }
        // A unit recorded as hit by area 2 is skipped by area 3 too, unless isCheckSameAoe is set,
        // which limits the test to hits of the same id.
        const bool alreadyHit = std::any_of(applied.begin(), applied.end(), [&](const AffectedCharacter& hit) {
            return hit.characterIndex == i && (!area.isCheckSameAoe || hit.aoeId == area.id);
        });
        if (alreadyHit || (*characterGroups)[slot] != area.targetGroupIndex) {
            continue;
        }
        const F64Vec3 unitPosition = (*characterPositions)[slot];
        bool hit = IsHitAt(area, area.position, unitPosition);
        for (int32_t k = 1; !hit && k <= area.numExtraChecks; ++k) {
            hit = IsHitAt(area, area.position + dir * (step * k), unitPosition);
        }
        if (hit) {
            results.push_back({index, i});
            ++reported;
        }
    }
}

void GetUnitsInRadiusPiercingJob::Complete() {
    Job::Complete();
    tempResults_.MergeInto(AppliedCharacterRadiusesWithPos);
}

}  // namespace Battle
