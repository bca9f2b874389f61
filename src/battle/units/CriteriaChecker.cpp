/*
 * Answers whether a unit may use an attack state now, by joining the state's own flag and criteria
 * with the unit's stun and the restrictions on source and target.
 */
#include "battle/units/CriteriaChecker.h"

#include "battle/units/AbilityRestrictionService.h"
#include "battle/units/AttackMachineState.h"
#include "battle/units/Unit.h"

namespace Battle {

void CriteriaChecker::Initialize(IServiceLocator& locator) {
    _abilityRestrictionService = locator.GetInstance<AbilityRestrictionService>();
}

bool CriteriaChecker::CanBePerformed(const Unit& unit, const AttackMachineState& state) const {
    // The chain stops at the first failure, so CheckCriteria runs only once the other tests have
    // passed.
    return state.ShouldAttack && !IsLocked(unit) && !IsRestricted(&unit, state.SourceRestrictionConfig()) &&
           !IsRestricted(state.Target(), state.TargetRestrictionConfig()) && state.CheckCriteria();
}

bool CriteriaChecker::IsRestricted(const Unit* unit,
                                   const ::Model::Configs::AbilityRestrictionConfig* restriction) const {
    // A null restriction means none is set, and the service is not asked.
    return restriction != nullptr && _abilityRestrictionService->HasRestriction(unit, restriction);
}

bool CriteriaChecker::IsLocked(const Unit& unit) { return unit.IsStunned(); }

}  // namespace Battle
