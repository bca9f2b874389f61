/*
 * Gathers targetable units for a batch of circles, walking the targeting system's list rather than
 * the registry. The owner fills PositionRadiuses, calls Start with no more than that many circles,
 * and reads targets once the job has completed. Execute writes only its own circle's entry, so it
 * takes no lock.
 */
#include "battle/systems/GetNumCharactersInRadiusFromPositionMaxJob.h"

#include "battle/kernel/PerIndexResults.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/world/UnitSystem.h"
#include "math/VectorExtensions.h"

namespace Battle {

using Core::Extensions::VectorExtensions;
using FixMath::F64;
using FixMath::F64Vec3;

GetNumCharactersInRadiusFromPositionMaxJob::GetNumCharactersInRadiusFromPositionMaxJob(
    IServiceLocator& locator, UnitSystem& unitSystem, TargetingSystem& targetingSystem)
    : Job(locator), unitSystem_(&unitSystem), targetingSystem_(&targetingSystem) {}

void GetNumCharactersInRadiusFromPositionMaxJob::Start(int count) {
    existingCharacters = &unitSystem_->existingCharacters;
    characterPositions = &unitSystem_->previousPositions;
    // Grows but does not shrink, so the inner lists keep their storage. After a run of 5 circles,
    // a run of 2 leaves five lists, the last three empty; targets.size() is therefore not the
    // circle count.
    if (count > 0 && targets.size() < static_cast<size_t>(count)) {
        targets.resize(static_cast<size_t>(count));
    }
    for (auto& list : targets) {
        list.clear();
    }
    Job::Start(count);
}

void GetNumCharactersInRadiusFromPositionMaxJob::Execute(int index) {
    const GameWorld::Characters::AoeInfo& circle = PositionRadiuses[static_cast<size_t>(index)];
    auto& found = targets[static_cast<size_t>(index)];
    const auto& candidates = targetingSystem_->CharacterDatas();
    for (size_t k = 0; static_cast<int32_t>(found.size()) < circle.maxApply && k < candidates.size(); ++k) {
        const CharacterData& data = candidates[k];
        const auto slot = static_cast<size_t>(data.characterIndex);
        // Any shared bit is enough: masks 2 and 3 match, 1 and 2 do not. A negative index turns
        // into a huge slot, but the sign and size tests reject it before the slot is used for a
        // lookup.
        if ((data.groupsMask & circle.targetGroupIndex) == 0 || !data.canBeTargeted || data.characterIndex < 0 ||
            slot >= existingCharacters->size() || slot >= characterPositions->size() || !(*existingCharacters)[slot]) {
            continue;
        }
        const F64Vec3 offset = VectorExtensions::WithY((*characterPositions)[slot] - circle.centerPosition, F64::Zero);
        if (F64Vec3::LengthSqr(offset) < circle.sqrRadius) {
            AppendResult(found, data.characterIndex);
        }
    }
}

}  // namespace Battle
