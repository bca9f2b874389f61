/*
 * Makes one call per active unit of the current battlefield: UpdatePosition in the step,
 * FlushPosition when the job is scheduled. Both passes go through the same walk, so they choose
 * units by the same rule.
 */
#include "battle/navigation/UnitsPositionUpdater.h"

#include "base/TypeName.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/Unit.h"

namespace Battle {

namespace {

template <class Action>
void ForEachActiveUnit(const BattlefieldOwner& owner, Action action) {
    // With no battlefield, or an inactive one, the pass does nothing.
    Battlefield* battlefield = owner.CurrentBattlefield();
    if (battlefield == nullptr || !battlefield->IsActive()) {
        return;
    }
    for (Unit* unit : battlefield->Units) {
        // Checked right before the action, so a unit that an earlier action deactivated is
        // skipped.
        if (unit->IsActive()) {
            action(*unit);
        }
    }
}

}  // namespace

void UnitsPositionUpdater::Initialize(IServiceLocator& locator) {
    battlefieldOwner_ = locator.GetInstance<BattlefieldOwner>();
}

void UnitsPositionUpdater::UpdateSystem() {
    ForEachActiveUnit(*battlefieldOwner_, [](Unit& unit) { unit.UpdatePosition(); });
}

void UnitsPositionUpdater::ScheduleJob() {
    ForEachActiveUnit(*battlefieldOwner_, [](Unit& unit) { unit.FlushPosition(); });
}

std::string_view UnitsPositionUpdater::GetSystemTypeName() const {
    return Ember::TypeName<UnitsPositionUpdater>();
}

}  // namespace Battle
