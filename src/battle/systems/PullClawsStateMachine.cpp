/*
 * Carries the claws attack from wind-up to blow. Getting a target fixes the start point;
 * PerformAttack shoots a projectile from there back to the unit's damage pivot and registers a
 * timer, and Blow runs when that timer fires. The machine keeps only service pointers: the start
 * point, projectile, timer id and caught units all live in the state, which PullClawsSystem reads
 * and fills during the flight.
 */
#include "battle/systems/PullClawsStateMachine.h"

#include <optional>
#include <string>

#include "battle/combat/RangeAttackService.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/systems/PullClawsSystem.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
namespace ConfigExtensions = ::Model::Configs::ConfigExtensions;
using Phase = PullClawsMachineState::Phase;

PullClawsStateMachine::PullClawsStateMachine() {
    // After the base swing start.
    AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                          [](PullClawsMachineState& state, AttackState, AttackState) {
                              SetStartPosition(state);
                              state.SetCurrentPhase(Phase::Start);
                          });
}

void PullClawsStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine::Initialize(locator);
    rangeAttackService_ = locator.GetInstance<RangeAttackService>().get();
    pullClawsSystem_ = locator.GetInstance<PullClawsSystem>().get();
    areaSystem_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
    pivots_ = locator.GetInstance<AbilityPivotSharedDataRegistry>().get();
}

// Only the direction to the target counts, not its distance: with the unit at the origin, a target
// 10 away along x and a claws distance of 4, the claws start at x = 4.
void PullClawsStateMachine::SetStartPosition(PullClawsMachineState& state) {
    const Unit& unit = state.Owner();
    const F64Vec3 position = unit.Position;
    const F64Vec3 towards = state.TargetPosition() - position;
    // A target on the unit's own spot gives no direction: the claws go out ahead of it.
    const F64Vec3 direction = F64Vec3::LengthSqr(towards) > F64::Zero ? F64Vec3::Normalize(towards)
                                                                      : unit.Rotation * F64Vec3::forward;
    state.StartPosition = position + direction * ConfigExtensions::ClawsDistanceF64(state.Config());
}

// Reads the pivot afresh at each call, so the throw's destination and the blow's centre can differ
// if the unit has moved or turned in between.
F64Vec3 PullClawsStateMachine::DamagePosition(const PullClawsMachineState& state) const {
    return AbilityPivotStorageExtensions::GetPosition(*pivots_, state.Owner(), DamagePivot);
}

void PullClawsStateMachine::PerformAttack(PullClawsMachineState& state) {
    const auto& config = state.Config();
    const auto* info = config.AbilityInfoIdRef();
    const F64Vec3 destination = DamagePosition(state);
    const F64 moveTime = ConfigExtensions::ClawsMoveTimeF64(config);
    // No way to go or no time for it: the claws arrive at once instead of dividing by zero.
    const F64 speed = moveTime > F64::Zero ? F64Vec3::Distance(destination, state.StartPosition) / moveTime : F64::Zero;
    // The inverse of the speed, so the flight takes the configured time: 6 units in 0.5 give speed
    // 12 and 1/12 per unit. A start already at the destination gives speed zero, which this check
    // catches too.
    const F64 durationPerMeter = speed > F64::Zero ? F64::One / speed : F64::Zero;
    state.Projectile = rangeAttackService_->ShootProjectile(
        PullClawsPivot, state.Owner(), state.Target(), F64::Zero, ConfigExtensions::ClawsRadiusF64(config), 360,
        F64::Zero, config.AttackType(), info != nullptr ? info->SourceEffectIdRef() : nullptr,
        info != nullptr ? info->TargetEffectIdRef() : nullptr, false, &state, F64::Zero, destination,
        durationPerMeter, false, state.StartPosition);
    state.SetCurrentPhase(Phase::Move);
    // A non-empty id also marks the blow as pending: PullClawsSystem::RemoveArrow reads it to
    // decide who gives the caught units their navigation back.
    state.DamageTimerId = "pullClawsDamage_" + state.TimerService->NewUniqueIdText();
    const F64 delay = ConfigExtensions::HitDelayProportionF64(config) * GetAttackDuration(state);
    // The callback holds the state by reference, so the state must stay alive until the timer
    // fires or is cancelled by its id.
    state.TimerService->RegisterDelayed(delay, [this, &state] { Blow(state); }, state.DamageTimerId);
}

void PullClawsStateMachine::Blow(PullClawsMachineState& state) {
    state.DamageTimerId.clear();
    if (state.Projectile != nullptr) {
        state.Projectile->Release();
    }
    // Walks AffectedUnits without emptying it, so it has to run before the clear below; otherwise
    // nobody would be freed.
    pullClawsSystem_->RemoveAbsorbUnits(state);
    Unit& unit = state.Owner();
    const auto& config = state.Config();
    const auto* info = config.AbilityInfoIdRef();
    const F64 attack(config.Attack());
    areaSystem_->AddAoe(attack, F64(config.AoeRadius()), DamagePosition(state), unit, Invert(unit.Group), F64::Zero,
                        config.AttackType(), false, &state, attack, static_cast<int32_t>(config.AoeAngle()),
                        std::nullopt, false, info != nullptr ? info->SourceEffectIdRef() : nullptr, nullptr, true,
                        false, false);
    state.AffectedUnits.clear();
    // With the pointer gone, a later RemoveArrow for this projectile no longer matches it to the
    // state.
    state.Projectile.reset();
    state.SetCurrentPhase(Phase::Damage);
}

}  // namespace Battle
