#include "battle/combat/CriteriaChecker.h"

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/world/Unit.h"

namespace Battle {

void CriteriaChecker::Initialize(IServiceLocator& locator) {
    _abilityRestrictionService = locator.GetInstance<AbilityRestrictionService>();
}

bool CriteriaChecker::CanBePerformed(const Unit& unit, const AttackMachineState& state) const {
    return state.ShouldAttack && !IsLocked(unit) && !IsRestricted(&unit, state.SourceRestrictionConfig()) &&
           !IsRestricted(state.Target(), state.TargetRestrictionConfig()) && state.CheckCriteria();
}

bool CriteriaChecker::IsRestricted(const Unit* unit,
                                   const ::Model::Configs::AbilityRestrictionConfig* restriction) const {
    return restriction != nullptr && _abilityRestrictionService->HasRestriction(unit, restriction);
}

bool CriteriaChecker::IsLocked(const Unit& unit) { return unit.IsStunned(); }

}  // namespace Battle
