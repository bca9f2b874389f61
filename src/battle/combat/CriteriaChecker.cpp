/*
 * Gates an attack state behind a chain of checks that stops at the first failure. Restriction
 * lookups go to the shared restriction service, so Initialize must run first.
 */
#include "battle/combat/CriteriaChecker.h"

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/world/Unit.h"

namespace Battle {

void CriteriaChecker::Initialize(IServiceLocator& locator) {
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
}

bool CriteriaChecker::CanBePerformed(const Unit& unit, const AttackMachineState& state) const {
    // Cheap flags come first and the ability's own criterion last, so it may rely on the earlier
    // checks having passed.
    return state.ShouldAttack && !IsLocked(unit) && !IsRestricted(&unit, state.SourceRestrictionConfig()) &&
           !IsRestricted(state.Target(), state.TargetRestrictionConfig()) && state.CheckCriteria();
}

bool CriteriaChecker::IsRestricted(const Unit* unit,
                                   const ::Model::Configs::AbilityRestrictionConfig* restriction) const {
    // Without a restriction row the service is not asked.
    return restriction != nullptr && abilityRestrictionService_->HasRestriction(unit, restriction);
}

bool CriteriaChecker::IsLocked(const Unit& unit) { return unit.IsStunned(); }

}  // namespace Battle
