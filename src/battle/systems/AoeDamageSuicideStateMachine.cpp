/*
 * Makes a unit blow up when it dies, by its own swing or by damage from others. On the first
 * Perform the service listens to the unit's Damaged event and starts a target refresh timer; after
 * that it drives the swing machine on each call. When the swing lands, PerformAttack only kills
 * the unit, and the lethal damage comes back through OnDamaged, which calls Attack for the blast.
 * Both ways of dying therefore share one path.
 */
#include "battle/systems/AoeDamageSuicideStateMachine.h"

#include <optional>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/HealthService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "battle/systems/UniqueTimerIds.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using ::Model::Configs::AbilityAoeDamageSuicideConfig;

void AoeDamageSuicideStateMachine::Initialize(IServiceLocator& locator) {
    healthService_ = locator.GetInstance<HealthService>();
    unitAreaOfEffectSystem_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
    SingleHitAttackStateMachine::Initialize(locator);
}

void AoeDamageSuicideStateMachine::PerformAttack(AoeDamageSuicideMachineState& state) {
    Unit& caster = state.Owner();
    // The self-kill raises the lethal damage that sets off the blast.
    if (caster.IsActive() && caster.Health > F64::Zero) {
        // A caster that is inactive or already at zero health is left alone, so a late swing
        // cannot kill it a second time.
        healthService_->KillHimself(caster);
    }
}

void AoeDamageSuicideStateMachine::Attack(AoeDamageSuicideMachineState& state) {
    Unit& caster = state.Owner();
    const auto& config = *state.Config;
    const auto* info = config.AbilityInfoIdRef();
    const F64 amount = F64(config.Attack());
    // May be null. The blast is centred on the caster and covers the full 360 degrees, so the
    // target only decides the boss flag at the end of the call.
    const Unit* target = state.Target();
    // A boss target takes the blast even outside the radius.
    unitAreaOfEffectSystem_->AddAoe(amount, config.AoeRadiusF64(), caster.Position, caster, Invert(caster.Group),
                                    F64::Zero, config.AttackType(), false, &state, amount, 360, std::nullopt, false,
                                    info != nullptr ? info->SourceEffectIdRef() : nullptr,
                                    info != nullptr ? info->TargetEffectIdRef() : nullptr, true, false,
                                    target != nullptr && target->IsBoss());
}

void AoeDamageSuicideService::Initialize(IServiceLocator& locator) {
    moveService_ = locator.GetInstance<IMoveService>();
    battleTimerService_ = locator.GetInstance<BattleTimerService>();
    stateMachine_ = locator.GetInstance<AoeDamageSuicideStateMachine>();
}

UnitActionResult AoeDamageSuicideService::Perform(Unit& unit, AttackMachineState& state) {
    auto* suicide = dynamic_cast<AoeDamageSuicideMachineState*>(&state);
    if (suicide == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<AoeDamageSuicideMachineState>()));
    }
    // Perform runs again and again for the same state; without the flag each call would add
    // another subscription and another timer.
    if (!suicide->IsSubscribedToDeath) {
        Subscribe(unit, *suicide);
    }
    stateMachine_->Update(*suicide);
    // Promotes the queued target once the default attack has none: with no target and B queued, B
    // becomes the target and the queue is emptied, so B is not promoted twice. With nothing queued
    // the attack stays without a target.
    if (const auto& defaultState = unit.DefaultAttackState; defaultState && defaultState->Target() == nullptr) {
        defaultState->SetTarget(defaultState->NextTarget());
        defaultState->SetNextTarget(nullptr);
    }
    return suicide->IsAttacking() ? UnitActionResult::Done : UnitActionResult::Skipped;
}

void AoeDamageSuicideService::Subscribe(Unit& unit, AoeDamageSuicideMachineState& state) {
    // The handle is kept in the state so that OnDamaged can drop it. The callback refers to the
    // state, which must outlive the subscription.
    state.DamagedSubscription =
        unit.Damaged.Subscribe([this, &state](Unit& damaged, const Damage& /*damage*/) { OnDamaged(damaged, state); });
    state.IsSubscribedToDeath = true;
    // The id is needed twice: to register the entry below and, later, for RefreshTarget to kill
    // it.
    AssignUniqueTimerId(state.RefreshTargetTimerId, "suicideRefresh_", *battleTimerService_);
    battleTimerService_->RegisterEntry(state.Config->TargetRefreshDurationF64(),
                                       [this, &unit, &state] { RefreshTarget(unit, state); }, -1,
                                       state.RefreshTargetTimerId);
    unit.SetOverriddenMoveTarget(std::nullopt);
    moveService_->SetChargeMode(unit, true);
}

void AoeDamageSuicideService::RefreshTarget(Unit& unit, AoeDamageSuicideMachineState& state) {
    if (unit.IsActive()) {
        // Also mid-approach: targeting picks again from scratch.
        unit.ResetAttackStates();
    } else {
        // The timer ends itself here, since OnDamaged leaves it running. With a refresh of 2 s, a
        // unit that goes inactive 0.5 s after a tick keeps its entry for another 1.5 s.
        battleTimerService_->Kill(state.RefreshTargetTimerId, true);
    }
}

void AoeDamageSuicideService::OnDamaged(Unit& unit, AoeDamageSuicideMachineState& state) {
    // The event also comes for hits the unit survives. At 100 health, a first hit of 60 leaves 40
    // and returns here; a second one goes on to the blast.
    if (unit.Health > F64::Zero) {
        return;
    }
    // Dropped before the blast, so that further damage to the dying unit does not set off another.
    state.DamagedSubscription.Reset();
    moveService_->SetChargeMode(unit, false);
    // The state is looked up afresh on the unit; if it has none for this ability, it dies without
    // a blast.
    auto* blastState = AbilityManager::GetAbilityState<AbilityAoeDamageSuicideConfig, AoeDamageSuicideMachineState>(unit);
    if (blastState != nullptr) {
        stateMachine_->Attack(*blastState);
    }
}

}  // namespace Battle
