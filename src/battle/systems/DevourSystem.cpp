/*
 * Chooses the target for the searches that DevourService starts. The ring search hands its
 * candidates to ApplyResult, which stores the choice in the unit's state and moves it to
 * SearchFinish, the signal for the service to go on.
 */
#include "battle/systems/DevourSystem.h"

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/systems/DevourMachineState.h"
#include "battle/systems/TargetingSystemTargetMinions.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "records/army/SquadType.h"
#include "records/modes/BattleMode.h"

namespace Battle {

using FixMath::F64;

void DevourSystem::Initialize(IServiceLocator& locator) {
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    battleService_ = locator.GetInstance<IBattleService>();
    minionTargeting_ = locator.GetInstance<TargetingSystemTargetMinions>();
    RingTargetSearchSystem::Initialize(locator);
}

void DevourSystem::ApplyResult(AttackMachineState& state, const std::vector<int32_t>* candidates) {
    auto* devour = dynamic_cast<DevourMachineState*>(&state);
    // An answer for a unit that has left Search in the meantime is dropped, so it cannot overwrite
    // a later phase.
    if (devour == nullptr || devour->CurrentPhase != DevourMachineState::Phase::Search) {
        return;
    }
    devour->SetTarget(ChooseTarget(candidates, devour->Config->TargetSearchRestrictionIdRef(),
                                   Invert(devour->Owner().Group)));
    // Set even when no target was found; otherwise the unit would stand in Search and never ask
    // again. The service handles the null.
    devour->CurrentPhase = DevourMachineState::Phase::SearchFinish;
}

Unit* DevourSystem::ChooseTarget(const std::vector<int32_t>* candidates,
                                 const ::Model::Configs::AbilityRestrictionConfig* restriction,
                                 CharacterGroup targetGroup) {
    // If this branch is taken but there is no boss unit, the troop pass is skipped and the choice
    // falls to the last line.
    if (targetGroup == CharacterGroup::Enemy && Meta::Modes::IsBoss(battleService_->CurrentBattleMode()) &&
        !minionTargeting_->IsActive()) {
        if (Unit* boss = minionTargeting_->BossUnit()) {
            return boss;
        }
    } else if (candidates != nullptr && HasTroopsAlive(targetGroup)) {
        if (Unit* troop = Healthiest(*candidates, restriction, true)) {
            return troop;
        }
    }
    // Also reached when the side has troops alive but none among the candidates is acceptable;
    // then any squad type will do.
    return candidates != nullptr ? Healthiest(*candidates, restriction, false) : nullptr;
}

Unit* DevourSystem::Healthiest(const std::vector<int32_t>& candidates,
                               const ::Model::Configs::AbilityRestrictionConfig* restriction, bool troopsOnly) const {
    Unit* best = nullptr;
    // Starts below zero so that a candidate with zero health can still be chosen. With healths of
    // 50, 80 and 80 the second candidate wins.
    F64 bestHealth = F64::Neg1;
    for (int32_t index : candidates) {
        Unit* unit = CharacterAt(index);
        if (unit == nullptr || restrictionService_->HasRestriction(unit, restriction)) {
            continue;
        }
        if (troopsOnly && (unit->Config == nullptr || unit->Config->SquadType() != ::Meta::Army::SquadType::TROOP)) {
            continue;
        }
        // Strictly greater: ties go to the earlier candidate.
        if (unit->Health > bestHealth) {
            best = unit;
            bestHealth = unit->Health;
        }
    }
    return best;
}

}  // namespace Battle
