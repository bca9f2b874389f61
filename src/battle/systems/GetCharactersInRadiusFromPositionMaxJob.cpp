#include "battle/systems/GetCharactersInRadiusFromPositionMaxJob.h"

#include "battle/world/UnitSystem.h"
#include "math/VectorExtensions.h"

namespace Battle {

using Core::Extensions::VectorExtensions;
using FixMath::F64;
using FixMath::F64Vec3;

GetCharactersInRadiusFromPositionMaxJob::GetCharactersInRadiusFromPositionMaxJob(
    UnitSystem& unitSystem, const std::vector<AoeInfo>& positionRadiuses,
    const std::vector<int32_t>& affectedCharactersBefore, IServiceLocator& locator)
    : Job(locator),
      _unitSystem(&unitSystem),
      _positionRadiuses(&positionRadiuses),
      _affectedCharactersBefore(&affectedCharactersBefore) {}

void GetCharactersInRadiusFromPositionMaxJob::Start(int count) {
    _existingCharacters = &_unitSystem->existingCharacters;
    _characterPositions = &_unitSystem->previousPositions;
    _characterGroups = &_unitSystem->groups;
    _charactersCount = static_cast<int32_t>(_characterPositions->size());
    _affectedCharactersBeforeCount = static_cast<int32_t>(_affectedCharactersBefore->size());
    _tempResults.Begin(count);
    AppliedCharacterRadiusesWithPos.clear();
    Job::Start(count);
}

bool GetCharactersInRadiusFromPositionMaxJob::IsSkipped(int32_t slot) const {
    const int32_t* skipped = _affectedCharactersBefore->data();
    for (int32_t k = 0; k < _affectedCharactersBeforeCount; ++k) {
        if (skipped[k] == slot) {
            return true;
        }
    }
    return false;
}

void GetCharactersInRadiusFromPositionMaxJob::Execute(int index) {
    const AoeInfo& area = (*_positionRadiuses)[static_cast<size_t>(index)];
    auto& results = _tempResults.At(index);
    if (area.maxApply < 1 || _charactersCount < 1) {
        return;
    }
    int32_t found = 0;
    for (int32_t slot = 0; found < area.maxApply && slot < _charactersCount; ++slot) {
        const auto at = static_cast<size_t>(slot);
        if (!(*_existingCharacters)[at] || IsSkipped(slot)) {
            continue;
        }
        const F64Vec3 offset = VectorExtensions::WithY(area.centerPosition - (*_characterPositions)[at], F64::Zero);
        if (F64Vec3::LengthSqr(offset) < area.sqrRadius && (*_characterGroups)[at] == area.targetGroupIndex) {
            results.push_back({index, slot});
            ++found;
        }
    }
}

void GetCharactersInRadiusFromPositionMaxJob::Complete() {
    Job::Complete();
    _tempResults.MergeInto(AppliedCharacterRadiusesWithPos);
}

}  // namespace Battle
