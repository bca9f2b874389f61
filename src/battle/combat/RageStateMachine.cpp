/*
 * Turns a rage into a stronger attack modifier, a longer default reach and an effect on the unit
 * itself. RageService is the entry point: it checks the state's type and the count limit, then
 * lets the shared state machine advance. All progress lives in the RageMachineState passed in, so
 * one machine can serve many units.
 */
#include "battle/combat/RageStateMachine.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/world/EffectService.h"
#include "battle/world/MultiplyAttackModifier.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;

void RageStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitAttackStateMachine::Initialize(locator);
    effectService_ = locator.GetInstance<EffectService>();
}

void RageStateMachine::PerformAttack(RageMachineState& state) {
    Unit& unit = state.Owner();
    const auto& config = state.Config();
    // Replaced, not compounded: the k-th rage's factor is 1 + base + k × delta.
    const F64 multiplier = F64::One + config.AttackMultiplierF64() + config.AttackMultiplierDeltaF64() * state.AttackCount;
    // The one modifier object is retuned in place and set under a fixed key. With a base of 0.5, a
    // delta of 0.1 and a count of 2, the factor is 1.7.
    state.AttackModifier->SetMultiplier(multiplier);
    unit.AttackModifiers.SetItem(AttackModifierId, state.AttackModifier);
    // The reach does compound, through the state's own virtual property.
    if (unit.DefaultAttackState) {
        AttackMachineState& defaultState = *unit.DefaultAttackState;
        const F64 range = defaultState.AttackRange();
        // With a delta of 0.1, a reach of 2 becomes 2.2, and the next rage starts from there.
        defaultState.SetAttackRange(range + range * config.ModelScaleDeltaF64());
    }
    const auto* info = config.AbilityInfoIdRef();
    effectService_->ApplyEffectIfNotApplied(&unit, &unit, info != nullptr ? info->SourceEffectIdRef() : nullptr);
}

void RageService::Initialize(IServiceLocator& locator) {
    stateMachine_ = locator.GetInstance<RageStateMachine>().get();
}

UnitActionResult RageService::Perform(Unit& /*unit*/, AttackMachineState& state) {
    auto* rage = dynamic_cast<RageMachineState*>(&state);
    if (rage == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<RageMachineState>()));
    }
    // Tested before the update, so a state at its maximum is not advanced at all.
    if (rage->AttackCount >= rage->Config().MaxCount()) {
        return UnitActionResult::Skipped;
    }
    stateMachine_->Update(*rage);
    // Read after the update, so the result reflects the swing as this call left it.
    return rage->IsAttacking() ? UnitActionResult::Done : UnitActionResult::Skipped;
}

}  // namespace Battle
