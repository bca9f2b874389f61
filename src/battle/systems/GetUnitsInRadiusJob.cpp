/*
 * Finds the nearest covering source for each existing unit by walking the sources one job index at
 * a time and keeping the best match per slot. Start binds the registry's lists and resets both
 * result tables, so Execute must not run before it. Each Execute then tests one source against the
 * slots and updates temp_ and AppliedCharacterRadiusesHash together under the lock.
 */
#include "battle/systems/GetUnitsInRadiusJob.h"

#include "battle/world/UnitSystem.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using Core::Extensions::VectorExtensions;

GetUnitsInRadiusJob::GetUnitsInRadiusJob(UnitSystem& unitSystem, const std::vector<UnitRadius>& characterRadiuses,
                                         IServiceLocator& locator)
    : Job(locator), unitSystem_(&unitSystem), characterRadiuses_(&characterRadiuses) {}

void GetUnitsInRadiusJob::Start(int count) {
    existingCharacters_ = &unitSystem_->existingCharacters;
    characterPositions_ = &unitSystem_->previousPositions;
    characterGroups_ = &unitSystem_->groups;
    charactersCount_ = static_cast<int32_t>(existingCharacters_->size());
    AppliedCharacterRadiusesHash.assign(static_cast<size_t>(charactersCount_), -1);
    temp_.assign(static_cast<size_t>(charactersCount_), RadiusInfo{});
    Job::Start(count);
}

void GetUnitsInRadiusJob::Execute(int index) {
    const UnitRadius radius = (*characterRadiuses_)[static_cast<size_t>(index)];
    if (radius.sourceIndex < 0 || static_cast<size_t>(radius.sourceIndex) >= characterPositions_->size()) {
        return;
    }
    // A source that no longer exists still covers from where it was recorded.
    const F64Vec3 center = (*characterPositions_)[static_cast<size_t>(radius.sourceIndex)];
    const auto count = static_cast<size_t>(charactersCount_);
    for (size_t i = 0; i < count && i < characterPositions_->size(); ++i) {
        if (!(*existingCharacters_)[i]) {
            continue;
        }
        // Height is dropped and squares are compared, so no root is needed; a source with
        // sqrRadius 9 covers a unit at distance 2 but not one at exactly 3.
        const F64 d2 = F64Vec3::LengthSqr(VectorExtensions::WithY((*characterPositions_)[i] - center, F64::Zero));
        if (!(d2 < radius.sqrRadius) || (*characterGroups_)[i] != radius.targetGroupIndex) {
            continue;
        }
        const std::lock_guard<std::mutex> guard(tempLock_);
        const RadiusInfo best = temp_[i];
        // With sources 3 and 7 both at squared distance 4, 7 replaces 3 but 3 never replaces 7,
        // whichever runs first.
        if (best.distance > d2 || (best.distance == d2 && best.sourceIndex < radius.sourceIndex)) {
            temp_[i] = {radius.sourceIndex, d2};
            AppliedCharacterRadiusesHash[i] = radius.sourceIndex;
        }
    }
}

}  // namespace Battle
