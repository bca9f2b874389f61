#pragma once
// A hero's shield dash: after a wind-up swing it charges a fixed distance toward its target,
// hitting every enemy it passes, and explodes at the end of the run. The state holds the phase,
// the end point fixed when the swing starts, the moving hit area's id and the last overridden
// move target the unit was given, which the dash puts back at its end.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/combat/ApproachMachineState.h"
#include "battle/kernel/Event.h"
#include "config/battle/AbilityShieldDashConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleTimerService;
class IBattleService;
class ITransform;

class ShieldDashMachineState : public ApproachMachineState {
public:
    enum class Phase : int32_t { None = 0, Start = 1, Dash = 2, End = 3 };

    static constexpr int32_t DashAttackRange = 999;

    ShieldDashMachineState(Unit& unit, const ::Model::Configs::AbilityShieldDashConfig& config,
                           IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.ShieldDashMachineState"; }
    FixMath::F64 ApproachSpeed() const override;
    std::optional<FixMath::F64Vec3> GetApproachPosition() const override { return targetPosition_; }
    FixMath::F64Vec3 TargetPosition() const override { return targetPosition_; }
    void SetTargetPosition(FixMath::F64Vec3 value) { targetPosition_ = value; }
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }
    CharacterAnimationType AnimationType() const override { return CharacterAnimationType::Ulta; }
    // The swing's own states, or any phase of the dash.
    bool IsAttacking() const override {
        return AttackMachineState::IsAttacking() || currentPhase_ != Phase::None;
    }
    // A plain change: losing the target does not end the dash.
    void SetTarget(Unit* value) override { AttackMachineState::SetTarget(value); }
    // Ignored while a dash runs in a running war; else the base reset, and the finishing
    // timer is killed and forgotten.
    void Reset() override;

    Phase CurrentPhase() const { return currentPhase_; }
    // Every assignment is announced, also of the same phase.
    void SetCurrentPhase(Phase value);

    // What the moving hit area follows while the state lives.
    std::weak_ptr<const ITransform> Follow() const;

    const ::Model::Configs::AbilityShieldDashConfig* Config;
    Event<Phase> PhaseChangedEvent;
    // The last non-empty overridden move target the unit was given.
    std::optional<FixMath::F64Vec3> PrevOverridenMoveTarget;
    // The timer that ends the dash after its last animation; empty for none.
    std::string EndTimerId;
    // The moving hit area of the run.
    int32_t AoeId = 0;
    // The squared way left at the last dash step: a run that stops closing in has been blocked.
    std::optional<FixMath::F64> DashLeftSqr;

private:
    Phase currentPhase_ = Phase::None;
    FixMath::F64Vec3 targetPosition_;
    std::shared_ptr<const ITransform> follow_;
    // Not owned: a shared pointer from a unit's state would keep the locator alive.
    IBattleService* battleService_;
    BattleTimerService* timerService_;
    // Last: it goes first, before anything its handler writes.
    Subscription moveTargetSubscription_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ShieldDashMachineState, "Battle.ShieldDashMachineState")
