/*
 * Gives a unit's default attack its turn: the criteria are checked, the state machine is stepped,
 * and the phase it leaves decides whether the unit counts as busy.
 */
#include "battle/units/AttackStateUpdater.h"

#include "battle/units/CriteriaChecker.h"
#include "battle/units/DefaultAttackStateMachine.h"
#include "battle/units/Unit.h"

namespace Battle {

void AttackStateUpdater::Initialize(IServiceLocator& locator) {
    _attackStateMachine = locator.GetInstance<DefaultAttackStateMachine>();
    _criteriaChecker = locator.GetInstance<CriteriaChecker>();
}

UnitActionResult AttackStateUpdater::Attack(Unit& unit) {
    // The unit must have a default attack state, as it is dereferenced at once.
    DefaultAttackMachineState& state = *unit.DefaultAttackState;
    if (_criteriaChecker->CanBePerformed(unit, state)) {
        _attackStateMachine->Update(state);
        if (state.IsAttacking() || state.State() == AttackState::Hold) {
            return UnitActionResult::Done;
        }
    }
    return UnitActionResult::Skipped;
}

}  // namespace Battle
