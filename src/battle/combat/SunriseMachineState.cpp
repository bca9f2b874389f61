/*
 * Adds up how long a cast lasts and, on reset, kills the timers whose ids were stored in the
 * state's public fields.
 */
#include "battle/combat/SunriseMachineState.h"

#include "battle/kernel/BattleTimerService.h"
#include "battle/world/IAnimationService.h"

namespace Battle {

using FixMath::F64;

SunriseMachineState::SunriseMachineState(Unit& unit, const ::Model::Configs::AbilitySunriseConfig& config,
                                         IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, F64::Zero, F64(999), F64::Zero, true),
      config_(&config),
      animationService_(locator.GetInstance<IAnimationService>()),
      battleTimerService_(locator.GetInstance<BattleTimerService>()) {}

// Summed on every call, while the base constructor gets zero: a flame of 5 and an animation of 2
// give 5 + 1 + 2 = 8.
F64 SunriseMachineState::AttackDuration() const {
    return config_->FlameDurationF64() + ActivationDelay +
           animationService_->GetAnimationDuration(Owner(), CharacterAnimationType::Ulta);
}

void SunriseMachineState::Reset() {
    AttackMachineState::Reset();
    // Goes through pointers so that clear() empties the members themselves; a second Reset then
    // finds nothing to kill.
    for (std::string* id : {&FlameActivationTimerId, &BuffActivationTimerId, &DamageTickTimerId}) {
        if (!id->empty()) {
            battleTimerService_->Kill(*id, false);
        }
        id->clear();
    }
}

}  // namespace Battle
