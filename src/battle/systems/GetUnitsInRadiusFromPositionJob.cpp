#include "battle/systems/GetUnitsInRadiusFromPositionJob.h"

#include "battle/world/UnitSystem.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

GetUnitsInRadiusFromPositionJob::GetUnitsInRadiusFromPositionJob(
    UnitSystem& unitSystem, const std::vector<AffectedCharacter>& affectedCharactersBefore,
    const std::vector<AreaEffect>& positionRadiuses, IServiceLocator& locator)
    : Job(locator),
      _unitSystem(&unitSystem),
      _positionRadiuses(&positionRadiuses),
      _affectedCharactersBefore(&affectedCharactersBefore) {}

void GetUnitsInRadiusFromPositionJob::Start(int count) {
    existingCharacters = &_unitSystem->existingCharacters;
    characterPositions = &_unitSystem->previousPositions;
    characterGroups = &_unitSystem->groups;
    _characterPositionsCount = static_cast<int32_t>(characterPositions->size());
    _tempResults.Begin(count);
    _appliedCount = static_cast<int32_t>(_affectedCharactersBefore->size());
    _onHitList.assign(static_cast<size_t>(_characterPositionsCount), 0);
    for (const AffectedCharacter& hit : *_affectedCharactersBefore) {
        if (hit.characterIndex >= 0 && hit.characterIndex < _characterPositionsCount) {
            _onHitList[static_cast<size_t>(hit.characterIndex)] = 1;
        }
    }
    AppliedCharacterRadiusesWithPos.clear();
    Job::Start(count);
}

void GetUnitsInRadiusFromPositionJob::Execute(int index) {
    const AreaEffect& area = (*_positionRadiuses)[static_cast<size_t>(index)];
    auto& results = _tempResults.At(index);
    if (area.maxApply < 1 || _characterPositionsCount == 0) {
        return;
    }
    const AffectedCharacter* applied = _affectedCharactersBefore->data();
    int32_t reported = 0;
    for (int32_t i = 0; reported < area.maxApply && i < _characterPositionsCount; ++i) {
        const auto slot = static_cast<size_t>(i);
        if (!(*existingCharacters)[slot]) {
            continue;
        }
        // The hit list comes before the group and distance tests.
        bool alreadyHit = false;
        if (_onHitList[slot] != 0) {
            alreadyHit = !area.isCheckSameAoe;
            for (int32_t k = 0; !alreadyHit && k < _appliedCount; ++k) {
                alreadyHit = applied[k].characterIndex == i && applied[k].aoeId == area.id;
            }
        }
        if (alreadyHit || (*characterGroups)[slot] != area.targetGroupIndex) {
            continue;
        }
        const F64Vec3 unitPosition = (*characterPositions)[slot];
        bool hit;
        if (area.sqrRadiusCurrent > F64::Zero) {
            const F64Vec3 offset = Core::Extensions::VectorExtensions::WithY(area.position - unitPosition, F64::Zero);
            hit = F64Vec3::LengthSqr(offset) < area.sqrRadiusCurrent &&
                  IsTargetInAngle(area.sourceForward, area.position, unitPosition, area.aoeAngle);
        } else {
            hit = area.aoeRectSizeX > F64::Zero &&
                  Contains(area.position, area.aoeRectSizeX, area.aoeRectSizeZ, unitPosition);
        }
        if (hit) {
            results.push_back({index, i});
            ++reported;
        }
    }
}

void GetUnitsInRadiusFromPositionJob::Complete() {
    Job::Complete();
    _tempResults.MergeInto(AppliedCharacterRadiusesWithPos);
}

bool GetUnitsInRadiusFromPositionJob::IsTargetInAngle(F64Vec3 sourceForward, F64Vec3 sourcePosition,
                                                      F64Vec3 targetPosition, int32_t damageAngle) {
    if (static_cast<uint32_t>(damageAngle) - 1u > 358u) {
        return true;
    }
    return F64Vec3::Angle(sourceForward, targetPosition - sourcePosition) <= F64(damageAngle) / F64::Two;
}

bool GetUnitsInRadiusFromPositionJob::Contains(F64Vec3 rectCenter, F64 rectSizeX, F64 rectSizeZ,
                                               F64Vec3 targetPosition) {
    const F64 hx = rectSizeX / 2;
    const F64 hz = rectSizeZ / 2;
    return rectCenter.X() - hx <= targetPosition.X() && targetPosition.X() < rectCenter.X() + hx &&
           rectCenter.Z() - hz <= targetPosition.Z() && targetPosition.Z() < rectCenter.Z() + hz;
}

}  // namespace Battle
