/*
 * Steps a unit's default attack machine when the criteria checker allows it, and reports whether
 * the attack took up the unit's action.
 */
#include "battle/combat/AttackStateUpdater.h"

#include "battle/combat/CriteriaChecker.h"
#include "battle/combat/DefaultAttackStateMachine.h"
#include "battle/world/Unit.h"

namespace Battle {

UnitActionResult AttackStateUpdater::Attack(Unit& unit) {
    if (attackStateMachine_ == nullptr) {
        attackStateMachine_ = locator_->GetInstance<DefaultAttackStateMachine>().get();
        criteriaChecker_ = locator_->GetInstance<CriteriaChecker>();
    }
    DefaultAttackMachineState& state = *unit.DefaultAttackState;
    if (criteriaChecker_->CanBePerformed(unit, state)) {
        attackStateMachine_->Update(state);
        // Read after Update, so a swing that began in this very step already counts as Done.
        if (state.IsAttacking() || state.State() == AttackState::Hold) {
            return UnitActionResult::Done;
        }
    }
    return UnitActionResult::Skipped;
}

}  // namespace Battle
