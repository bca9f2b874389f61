/*
 * Holds the targets, phase and timer ids of one puddle volley. SetTarget grows the list,
 * AnimationType reads the phase, and Reset cancels the timers before it returns phase and list to
 * idle. An empty id stands for no timer, which lets Reset run at any point of the volley.
 */
#include "battle/combat/PoisonDebuffPuddlesMachineState.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/kernel/BattleTimerService.h"

namespace Battle {

PoisonDebuffPuddlesMachineState::PoisonDebuffPuddlesMachineState(
    ::Battle::Unit& unit, const ::Model::Configs::AbilityPoisonDebuffPuddlesConfig& config, IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, FixMath::F64::Zero, FixMath::F64(999), FixMath::F64::Zero, true),
      Config(&config),
      timerService_(locator.GetInstance<BattleTimerService>().get()) {
    // Room for the longest id with its number, so the casts mid-fight write them in place.
    for (std::string* id : {&AnimationTimerId, &ShootTimerId, &ShootFinishTimerId, &RotationTimerId}) {
        id->reserve(48);
    }
}

void PoisonDebuffPuddlesMachineState::Reset() {
    AttackMachineState::Reset();
    KillTimer(AnimationTimerId);
    KillTimer(ShootFinishTimerId);
    KillTimer(RotationTimerId);
    KillTimer(ShootTimerId);
    // IsAttacking() stays true for as long as the phase is anything but None.
    CurrentPhase = Phase::None;
    Targets.clear();
}

void PoisonDebuffPuddlesMachineState::SetTarget(Unit* value) {
    // Null does not clear the list; Reset does that. Calls with A, B, A leave A, B, and Target()
    // remains A.
    if (value == nullptr || std::find(Targets.begin(), Targets.end(), value) != Targets.end()) {
        return;
    }
    Targets.push_back(value);
}

CharacterAnimationType PoisonDebuffPuddlesMachineState::AnimationType() const {
    switch (CurrentPhase) {
        case Phase::End:
            return CharacterAnimationType::Ulta3;
        case Phase::Attack:
            return CharacterAnimationType::Ulta2;
        default:
            return CharacterAnimationType::Ulta;
    }
}

void PoisonDebuffPuddlesMachineState::KillTimer(std::string& id) {
    if (!id.empty() && timerService_ != nullptr) {
        timerService_->Kill(id);
    }
    // Cleared only after Kill, which needs the id; a repeated Reset then finds nothing to kill.
    id.clear();
}

}  // namespace Battle
