#pragma once
// The poison debuff puddles ultimate on one unit: the phase of its volley, the chosen targets
// in shooting order and the ids of its pending battle timers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/IPuddlesMachineState.h"
#include "battle/world/CharacterAnimationType.h"
#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"

namespace Battle {

class BattleTimerService;
class Unit;

class PoisonDebuffPuddlesMachineState : public AttackMachineState, public IPuddlesMachineState {
public:
    enum class Phase : int32_t {
        None = 0,
        TargetsSearchStart = 1,
        TargetsSearchFinish = 2,
        Start = 3,
        StartFinish = 4,
        Attack = 5,
        End = 6,
    };

    // Duration 0: the attack lasts as long as the unit's Ulta animation.
    PoisonDebuffPuddlesMachineState(::Battle::Unit& unit,
                                    const ::Model::Configs::AbilityPoisonDebuffPuddlesConfig& config,
                                    IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.PoisonDebuffPuddlesMachineState"; }

    // Kills the pending timers mid-volley as well.
    void Reset() override;
    // The first of Targets.
    Unit* Target() const override { return Targets.empty() ? nullptr : Targets.front(); }
    // Appends unless present; null is ignored.
    void SetTarget(Unit* value) override;
    bool IsAttacking() const override { return AttackMachineState::IsAttacking() || CurrentPhase != Phase::None; }
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }
    CharacterAnimationType AnimationType() const override;
    int32_t TargetsFindingRadius() const override { return 999; }
    int32_t NumPuddles() const override { return Config->NumPuddles(); }

    const ::Model::Configs::AbilityPoisonDebuffPuddlesConfig* Config;
    // In shooting order; repeats kept.
    std::vector<Unit*> Targets;
    Phase CurrentPhase = Phase::None;
    int32_t CurrentShootIndex = 0;
    // Empty while no such timer runs.
    std::string AnimationTimerId;
    std::string ShootTimerId;
    std::string ShootFinishTimerId;
    std::string RotationTimerId;

private:
    void KillTimer(std::string& id);

    // Not owned: a locator service.
    BattleTimerService* timerService_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PoisonDebuffPuddlesMachineState, "Battle.PoisonDebuffPuddlesMachineState")
