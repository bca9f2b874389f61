#include "battle/systems/GetUnitsInRadiusJob.h"

#include "battle/world/UnitSystem.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using Core::Extensions::VectorExtensions;

GetUnitsInRadiusJob::GetUnitsInRadiusJob(UnitSystem& unitSystem, const std::vector<UnitRadius>& characterRadiuses,
                                         IServiceLocator& locator)
    : Job(locator), _unitSystem(&unitSystem), _characterRadiuses(&characterRadiuses) {}

void GetUnitsInRadiusJob::Start(int count) {
    _existingCharacters = &_unitSystem->existingCharacters;
    _characterPositions = &_unitSystem->previousPositions;
    _characterGroups = &_unitSystem->groups;
    _charactersCount = static_cast<int32_t>(_existingCharacters->size());
    AppliedCharacterRadiusesHash.assign(static_cast<size_t>(_charactersCount), -1);
    _temp.assign(static_cast<size_t>(_charactersCount), RadiusInfo{});
    Job::Start(count);
}

void GetUnitsInRadiusJob::Execute(int index) {
    const UnitRadius radius = (*_characterRadiuses)[static_cast<size_t>(index)];
    if (radius.sourceIndex < 0 || static_cast<size_t>(radius.sourceIndex) >= _characterPositions->size()) {
        return;
    }
    // A source that no longer exists still covers from where it was recorded.
    const F64Vec3 center = (*_characterPositions)[static_cast<size_t>(radius.sourceIndex)];
    const auto count = static_cast<size_t>(_charactersCount);
    for (size_t i = 0; i < count && i < _characterPositions->size(); ++i) {
        if (!(*_existingCharacters)[i]) {
            continue;
        }
        const F64 d2 = F64Vec3::LengthSqr(VectorExtensions::WithY((*_characterPositions)[i] - center, F64::Zero));
        if (!(d2 < radius.sqrRadius) || (*_characterGroups)[i] != radius.targetGroupIndex) {
            continue;
        }
        const std::lock_guard<std::mutex> guard(_tempLock);
        const RadiusInfo best = _temp[i];
        if (best.distance > d2 || (best.distance == d2 && best.sourceIndex < radius.sourceIndex)) {
            _temp[i] = {radius.sourceIndex, d2};
            AppliedCharacterRadiusesHash[i] = radius.sourceIndex;
        }
    }
}

}  // namespace Battle
