/*
 * Collects all matching targets for a batch of ring queries, with no cap on their number. Start
 * refreshes the list pointers and clears the result lists, Execute fills the list of one query,
 * and GetTargets hands it out after the job has completed.
 */
#include "battle/systems/GetTargetInMinMaxRadiusJob.h"

#include <algorithm>

#include "battle/systems/TargetingSystem.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

GetTargetInMinMaxRadiusJob::GetTargetInMinMaxRadiusJob(const std::vector<ElementInfo>& elementsInfos,
                                                       UnitSystem& unitSystem, TargetingSystem& targetingSystem,
                                                       IServiceLocator& locator)
    : Job(locator), elementsInfos_(&elementsInfos), unitSystem_(&unitSystem), targetingSystem_(&targetingSystem) {}

void GetTargetInMinMaxRadiusJob::Start(int count) {
    existingCharacters_ = &unitSystem_->existingCharacters;
    characterPositions_ = &unitSystem_->previousPositions;
    characterDatas_ = &targetingSystem_->CharacterDatas();
    const size_t wanted = count > 0 ? static_cast<size_t>(count) : 0;
    // At least doubles when it grows: 4 lists and 5 queries give 8 lists, 4 lists and 20 queries
    // give 20.
    if (targets_.size() < wanted) {
        targets_.resize(std::max(wanted, targets_.size() * 2));
    }
    // Lists keep their capacity from step to step.
    for (auto& list : targets_) {
        list.clear();
    }
    // targets_ may hold more lists than there are queries; this count keeps GetTargets from
    // handing out the spare ones.
    processedCount_ = count;
    Job::Start(count);
}

// The pointer leads into targets_, so use it before the next Start, which clears the lists and may
// move them. A query with needsTarget false gets an empty list, not null.
const std::vector<int32_t>* GetTargetInMinMaxRadiusJob::GetTargets(int index) const {
    if (index < 0 || index >= processedCount_) {
        return nullptr;
    }
    return &targets_[static_cast<size_t>(index)];
}

void GetTargetInMinMaxRadiusJob::Execute(int index) {
    const ElementInfo& e = (*elementsInfos_)[static_cast<size_t>(index)];
    if (!e.needsTarget) {
        return;
    }
    std::vector<int32_t>& found = targets_[static_cast<size_t>(index)];
    const std::vector<bool>& existing = *existingCharacters_;
    const std::vector<FixMath::F64Vec3>& positions = *characterPositions_;
    for (const CharacterData& c : *characterDatas_) {
        // The group and target tests run first, so the existence lookup is made only for units
        // that pass them. That lookup is range-checked and throws for an index outside the
        // registry.
        if ((e.groupsMask & c.groupsMask) == 0 || !c.canBeTargeted ||
            !existing.at(static_cast<size_t>(c.characterIndex))) {
            continue;
        }
        FixMath::F64Vec3 offset = positions[static_cast<size_t>(c.characterIndex)] - e.position;
        offset.RawY = 0;
        const FixMath::F64 d = offset.sqrMagnitude();
        // Both bounds are exclusive: for squared radii 4 and 25, values of 4 and 25 miss and 9
        // hits. Even with a minimum of 0, a unit exactly at the point is left out.
        if (d > e.sqrRadiusMin && d < e.sqrRadiusMax) {
            // Room for every target at once rather than doubling up to it.
            if (found.size() == found.capacity()) {
                found.reserve(std::max(found.capacity() * 2, characterDatas_->size()));
            }
            found.push_back(c.characterIndex);
        }
    }
}

}  // namespace Battle
