#pragma once
// The vortex on one caster: its row, whether a hold runs, the hold's end timer and the callback
// list the views follow the hold through.

#include <functional>
#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/Event.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityVortexConfig.h"

namespace Battle {

class VortexMachineState : public AttackMachineState {
public:
    VortexMachineState(Unit& unit, const ::Model::Configs::AbilityVortexConfig& config, IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.VortexDurationF64(), config.AttackRangeF64(),
                             config.MinAttackDistanceF64(), true),
          Config(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.VortexMachineState"; }
    // The swing plays the idle pose.
    CharacterAnimationType AnimationType() const override { return CharacterAnimationType::Idle; }

    void InvokeVortexStateChanged(Unit* target) { VortexStateChanged.Invoke(IsInProgress, target); }

    // A reset mid-hold lets the target and the caster go (without the stun and the damage):
    // otherwise both would stay frozen for the rest of the battle once the timer is gone.
    void Reset() override {
        AttackMachineState::Reset();
        TimerService->Kill(TimerId, false);
        TimerId.clear();
        if (IsInProgress && HeldTarget != nullptr && ReleaseHold) {
            Unit* target = HeldTarget;
            ReleaseHold(*this, *target);
        }
    }

    const ::Model::Configs::AbilityVortexConfig* Config;
    bool IsInProgress = false;
    std::string TimerId;
    // Raised with the new IsInProgress and the held unit.
    Event<bool, Unit*> VortexStateChanged;
    // The unit held now; null outside a hold.
    Unit* HeldTarget = nullptr;
    // Set by the machine: ends a hold without its stun and damage.
    std::function<void(VortexMachineState&, Unit&)> ReleaseHold;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::VortexMachineState, "Battle.VortexMachineState")
