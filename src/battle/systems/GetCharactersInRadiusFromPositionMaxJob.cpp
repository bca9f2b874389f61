/*
 * Answers a batch of circle queries by walking the unit slots upward until a circle has its
 * maxApply hits. Start takes the list pointers and counts and empties the merged results, Execute
 * fills one result list per circle, and Complete joins those lists, so the merged vector has
 * content only after Complete.
 */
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
      unitSystem_(&unitSystem),
      positionRadiuses_(&positionRadiuses),
      affectedCharactersBefore_(&affectedCharactersBefore) {}

void GetCharactersInRadiusFromPositionMaxJob::Start(int count) {
    existingCharacters_ = &unitSystem_->existingCharacters;
    characterPositions_ = &unitSystem_->previousPositions;
    characterGroups_ = &unitSystem_->groups;
    charactersCount_ = static_cast<int32_t>(characterPositions_->size());
    affectedCharactersBeforeCount_ = static_cast<int32_t>(affectedCharactersBefore_->size());
    tempResults_.Begin(count);
    AppliedCharacterRadiusesWithPos.clear();
    Job::Start(count);
}

bool GetCharactersInRadiusFromPositionMaxJob::IsSkipped(int32_t slot) const {
    const int32_t* skipped = affectedCharactersBefore_->data();
    for (int32_t k = 0; k < affectedCharactersBeforeCount_; ++k) {
        if (skipped[k] == slot) {
            return true;
        }
    }
    return false;
}

void GetCharactersInRadiusFromPositionMaxJob::Execute(int index) {
    const AoeInfo& area = (*positionRadiuses_)[static_cast<size_t>(index)];
    auto& results = tempResults_.At(index);
    if (area.maxApply < 1 || charactersCount_ < 1) {
        return;
    }
    int32_t found = 0;
    for (int32_t slot = 0; found < area.maxApply && slot < charactersCount_; ++slot) {
        const auto at = static_cast<size_t>(slot);
        // These units are passed over before counting, so they use up none of the cap: with
        // maxApply 2, slots 0 to 3 all inside and slot 0 skipped, the result is slots 1 and 2.
        if (!(*existingCharacters_)[at] || IsSkipped(slot)) {
            continue;
        }
        const F64Vec3 offset = VectorExtensions::WithY(area.centerPosition - (*characterPositions_)[at], F64::Zero);
        // Strictly inside: a ground offset of 3 and 4 gives 25 and misses a sqrRadius of 25.
        // targetGroupIndex is compared for equality here, while
        // GetNumCharactersInRadiusFromPositionMaxJob reads the same field as a bit mask.
        if (F64Vec3::LengthSqr(offset) < area.sqrRadius && (*characterGroups_)[at] == area.targetGroupIndex) {
            results.push_back({index, slot});
            ++found;
        }
    }
}

void GetCharactersInRadiusFromPositionMaxJob::Complete() {
    // The wait must come first, or the merge would read lists that workers are still filling.
    Job::Complete();
    tempResults_.MergeInto(AppliedCharacterRadiusesWithPos);
}

}  // namespace Battle
