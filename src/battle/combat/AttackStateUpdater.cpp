#include "battle/combat/AttackStateUpdater.h"

#include "battle/combat/CriteriaChecker.h"
#include "battle/combat/DefaultAttackStateMachine.h"
#include "battle/world/Unit.h"

namespace Battle {

UnitActionResult AttackStateUpdater::Attack(Unit& unit) {
    if (_attackStateMachine == nullptr) {
        _attackStateMachine = _locator->GetInstance<DefaultAttackStateMachine>().get();
        _criteriaChecker = _locator->GetInstance<CriteriaChecker>();
    }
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
