/*
 * Keeps a repeating timer for a taunting unit and turns its ticks into areas on the aggression
 * system. PerformAttack marks the unit's ability state as in progress and registers the timer
 * under an id kept in that state. The ticks call Hit, which works from the state alone.
 */
#include "battle/systems/AoeAggressionAttackService.h"

#include "base/Exceptions.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackState.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/systems/UnitAoeAggressionSystem.h"
#include "battle/world/Unit.h"
#include "battle/systems/UniqueTimerIds.h"
#include "config/battle/AbilityAoeAggressionConfig.h"

namespace Battle {

using FixMath::F64;

// 0.5, initialised as a constant.
const F64 AoeAggressionAttackService::TickPeriod = F64::Ratio(1, 2);

void AoeAggressionAttackService::Initialize(IServiceLocator& locator) {
    abilityManager_ = locator.GetInstance<AbilityManager>();
    centralizedTimerService_ = locator.GetInstance<BattleTimerService>();
    unitAoeAggressionSystem_ = locator.GetInstance<UnitAoeAggressionSystem>();
}

void AoeAggressionAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    auto* state = AbilityManager::GetAbilityState<::Model::Configs::AbilityAoeAggressionConfig,
                                                  AoeAggressionMachineState>(*parameters.Unit);
    if (state == nullptr) {
        throw Ember::InvalidOperationException("AoeAggressionAttackService: the unit [" +
                                               parameters.Unit->Config->Key() + "] has no taunt ability");
    }
    state->IsInProgress = true;
    state->SetState(AttackState::PreAttack);
    // The id must be in the state before the entry is registered under it, or the reset could not
    // name the timer to kill. The callback holds the bare state pointer, so the state has to
    // outlive the entry.
    AssignUniqueTimerId(state->TimerId, "AoeAggressionAttackService_", *centralizedTimerService_);
    // Repeats until the state's reset kills it.
    centralizedTimerService_->RegisterEntry(TickPeriod, [this, state] { Hit(*state); }, 0, state->TimerId);
}

// A taunter that walks from x = 2 to x = 3 between two pulses gets the second area at x = 3.
void AoeAggressionAttackService::Hit(AoeAggressionMachineState& state) {
    unitAoeAggressionSystem_->AddAoe(state.Owner(), state.Config(), state.Owner().Position);
}

}  // namespace Battle
