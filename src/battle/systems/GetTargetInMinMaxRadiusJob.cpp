#include "battle/systems/GetTargetInMinMaxRadiusJob.h"

#include "battle/systems/TargetingSystem.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

GetTargetInMinMaxRadiusJob::GetTargetInMinMaxRadiusJob(const std::vector<ElementInfo>& elementsInfos,
                                                       UnitSystem& unitSystem, TargetingSystem& targetingSystem,
                                                       IServiceLocator& locator)
    : Job(locator), _elementsInfos(&elementsInfos), _unitSystem(&unitSystem), _targetingSystem(&targetingSystem) {}

void GetTargetInMinMaxRadiusJob::Start(int count) {
    _existingCharacters = &_unitSystem->existingCharacters;
    _characterPositions = &_unitSystem->previousPositions;
    _characterDatas = &_targetingSystem->CharacterDatas();
    const size_t wanted = count > 0 ? static_cast<size_t>(count) : 0;
    if (_targets.size() < wanted) {
        _targets.resize(wanted);
    }
    // Lists keep their capacity from step to step.
    for (auto& list : _targets) {
        list.clear();
    }
    _processedCount = count;
    Job::Start(count);
}

const std::vector<int32_t>* GetTargetInMinMaxRadiusJob::GetTargets(int index) const {
    if (index < 0 || index >= _processedCount) {
        return nullptr;
    }
    return &_targets[static_cast<size_t>(index)];
}

void GetTargetInMinMaxRadiusJob::Execute(int index) {
    const ElementInfo& e = (*_elementsInfos)[static_cast<size_t>(index)];
    if (!e.needsTarget) {
        return;
    }
    std::vector<int32_t>& found = _targets[static_cast<size_t>(index)];
    const std::vector<bool>& existing = *_existingCharacters;
    const std::vector<FixMath::F64Vec3>& positions = *_characterPositions;
    for (const CharacterData& c : *_characterDatas) {
        if ((e.groupsMask & c.groupsMask) == 0 || !c.canBeTargeted ||
            !existing.at(static_cast<size_t>(c.characterIndex))) {
            continue;
        }
        FixMath::F64Vec3 offset = positions[static_cast<size_t>(c.characterIndex)] - e.position;
        offset.RawY = 0;
        const FixMath::F64 d = offset.sqrMagnitude();
        if (d > e.sqrRadiusMin && d < e.sqrRadiusMax) {
            found.push_back(c.characterIndex);
        }
    }
}

}  // namespace Battle
