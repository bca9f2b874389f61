/*
 * Gathers the inputs of a destination search in Start and then hands control to Job::Start, which
 * comes last so that ids, tables and count are set before the base class proceeds.
 */
#include "battle/systems/TeleportSystemJobBase.h"

#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

TeleportSystemJobBase::TeleportSystemJobBase(const std::vector<Unit*>& assassins, UnitSystem& unitSystem,
                                             IServiceLocator& locator)
    : Job(locator), unitSystem_(&unitSystem), assassins_(&assassins) {}

void TeleportSystemJobBase::Start(int count) {
    assassinIndeces_.clear();
    for (const Unit* unit : *assassins_) {
        assassinIndeces_.push_back(unit->Id());
    }
    // These point into the unit system's own vectors, so both must stay valid while the job reads
    // them.
    characterPositions_ = &unitSystem_->previousPositions;
    existingCharacters_ = &unitSystem_->existingCharacters;
    charactersCount_ = static_cast<int32_t>(existingCharacters_->size());
    Job::Start(count);
}

}  // namespace Battle
