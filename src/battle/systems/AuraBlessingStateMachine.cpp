/*
 * Carries out the blessing's hit and connects it to the ability interface. AuraBlessingService
 * passes each Perform on to the state machine's Update, and the machine's PerformAttack chooses
 * the centres and adds one area for each. The choice is kept in the state's AoeCenters, while the
 * candidate list is only a scratch buffer of the machine.
 */
#include "battle/systems/AuraBlessingStateMachine.h"

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/systems/UnitAuraBlessingAreaSystem.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;

void AuraBlessingStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine::Initialize(locator);
    unitAuraBlessingAreaSystem_ = locator.GetInstance<UnitAuraBlessingAreaSystem>().get();
}

void AuraBlessingStateMachine::FillAoeCenters(AuraBlessingMachineState& state) {
    state.AoeCenters.clear();
    std::vector<Unit*>& candidates = candidates_;
    unitAuraBlessingAreaSystem_->GetNotAffectedAllyCharacters(state.Owner().Group, candidates);
    for (int32_t n = 0; n < state.Config().NumAdditionalCenters(); ++n) {
        if (candidates.empty()) {
            break;
        }
        // Each pick is erased from the candidates, so no entry is drawn twice: with 5 candidates
        // the first draw is over 0 to 4, the second over 0 to 3. With fewer candidates than wanted
        // centres, all are taken and the loop stops.
        const int32_t i = battleRandom_->Range(0, static_cast<int32_t>(candidates.size()));
        state.AoeCenters.push_back(candidates[static_cast<size_t>(i)]);
        candidates.erase(candidates.begin() + i);
    }
    // Clearing drops the unit pointers but keeps the vector's capacity for the next cast.
    candidates.clear();
}

void AuraBlessingStateMachine::PerformAttack(AuraBlessingMachineState& state) {
    // The centres are chosen before this cast adds any area, so its own areas cannot influence the
    // choice.
    FillAoeCenters(state);
    AddBlessingAoe(state, state.Owner());
    for (Unit* centre : state.AoeCenters) {
        AddBlessingAoe(state, *centre);
    }
}

void AuraBlessingStateMachine::AddBlessingAoe(AuraBlessingMachineState& state, Unit& centre) {
    const auto& config = state.Config();
    const F64 ulta = animationService_->GetAnimationDuration(state.Owner(), GetAttackAnimation(state));
    const F64 radius = config.AoeRadiusF64();
    // A radius of 5 starts at 0.5 and grows to 5 over 1.7 seconds; with a 2 second animation the
    // last argument is 0.232.
    unitAuraBlessingAreaSystem_->AddBlessingAoe(centre, radius * StartRadiusPercent, radius, RadiusIncreaseDuration,
                                                centre.Position, true, config, 360, ulta * StartBuffPercent);
}

void AuraBlessingService::Initialize(IServiceLocator& locator) {
    stateMachine_ = locator.GetInstance<AuraBlessingStateMachine>().get();
}

UnitActionResult AuraBlessingService::Perform(Unit& /*unit*/, AttackMachineState& state) {
    auto* blessing = dynamic_cast<AuraBlessingMachineState*>(&state);
    if (blessing == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<AuraBlessingMachineState>()));
    }
    // The update comes first, so the result reflects the state after this step.
    stateMachine_->Update(*blessing);
    return blessing->IsAttacking() ? UnitActionResult::Done : UnitActionResult::Skipped;
}

}  // namespace Battle
