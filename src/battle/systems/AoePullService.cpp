/*
 * Runs the pull as a chain of delayed callbacks, each doing its step and then registering the next
 * until the cooldown ends. Perform starts the chain and afterwards only reports where it stands.
 * The service keeps nothing but its collaborators: progress lives in the AoePullMachineState,
 * whose PullState goes from NotStarted through Pulling, Fire and Cooldown back to NotStarted. The
 * id of each pending timer is stored in that state too and dropped when the timer fires. The
 * callbacks capture the state by reference, so it must outlive its timers.
 */
#include "battle/systems/AoePullService.h"

#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/navigation/PullUnitNavigationSystem.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/Unit.h"
#include "battle/systems/UniqueTimerIds.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using Stage = AoePullMachineState::PullStageState;

void AoePullService::Initialize(IServiceLocator& locator) {
    battleTimerService_ = locator.GetInstance<BattleTimerService>();
    animationService_ = locator.GetInstance<IAnimationService>();
    pullUnitNavigationSystem_ = locator.GetInstance<PullUnitNavigationSystem>().get();
    unitMoveToBossSystem_ = locator.GetInstance<UnitMoveToBossSystem>().get();
    rangeUnitsKeepDistanceSystem_ = locator.GetInstance<RangeUnitsKeepDistanceSystem>().get();
    unitAreaOfEffectSystem_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
}

UnitActionResult AoePullService::Perform(Unit& /*unit*/, AttackMachineState& state) {
    auto* pull = dynamic_cast<AoePullMachineState*>(&state);
    if (pull == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<AoePullMachineState>()));
    }
    // Repeated calls are harmless: while the pull or the rest of the animation runs they answer
    // Done without touching the state, and during the cooldown they answer Skipped. A value
    // outside the four stages falls through to the exception.
    switch (pull->PullState) {
        case Stage::NotStarted:
            StartPull(*pull);
            return UnitActionResult::Done;
        case Stage::Pulling:
        case Stage::Fire:
            return UnitActionResult::Done;
        case Stage::Cooldown:
            return UnitActionResult::Skipped;
    }
    throw Ember::ArgumentOutOfRangeException("PullState", EnumName(pull->PullState),
                                             "Specified argument was out of the range of valid values.");
}

void AoePullService::StartPull(AoePullMachineState& state) {
    Unit& caster = state.Owner();
    state.SetState(AttackState::PreAttack);
    // Leaving NotStarted before the timer is registered keeps a further Perform during the swing
    // from starting a second pull.
    state.PullState = Stage::Pulling;
    animationService_->SetAnimation(caster, PullAnimation, state.AttackDuration());
    const F64 swing = animationService_->GetSwingDuration(caster, PullAnimation);
    const std::string id = Ember::Format("aoePullSwing_{0}", battleTimerService_->NewUniqueIdText());
    state.TimerEntries().SetItem(AttackState::PreAttack, id);
    battleTimerService_->RegisterDelayed(swing, [this, &state] { ActivatePull(state); }, id);
}

void AoePullService::ActivatePull(AoePullMachineState& state) {
    state.TimerEntries().Remove(AttackState::PreAttack);
    // This flag stays up longer than the pull itself: OnPullComplete switches the navigation off,
    // but the flag falls only in OnAnimationFinish.
    state.SetPullActivated(true);
    pullUnitNavigationSystem_->ActivatePull(state.Owner());
    AssignUniqueTimerId(state.PullCompleteTimerId, "aoePullComplete_", *battleTimerService_);
    battleTimerService_->RegisterDelayed(state.Config->PullDurationF64(), [this, &state] { OnPullComplete(state); },
                                         state.PullCompleteTimerId);
}

void AoePullService::OnPullComplete(AoePullMachineState& state) {
    Unit& caster = state.Owner();
    state.PullCompleteTimerId.clear();
    pullUnitNavigationSystem_->DeactivatePull();
    state.PullState = Stage::Fire;
    const auto& config = *state.Config;
    const auto* info = config.AbilityInfoIdRef();
    const F64 amount = F64(config.Attack());
    // The blast does not stun, whatever the row's stun time.
    unitAreaOfEffectSystem_->AddAoe(amount, state.AoeRadius, caster.Position, caster, Invert(caster.Group),
                                    F64::Zero, config.AttackType(), false, &state, amount, state.AoeAngle,
                                    std::nullopt, false, info != nullptr ? info->SourceEffectIdRef() : nullptr,
                                    info != nullptr ? info->TargetEffectIdRef() : nullptr, false, false, false);
    // The swing is asked for again because StartPull does not store it. With an attack duration of
    // 3, a swing of 1 and a pull of 1.5, the rest is 3 - (1.5 + 1) = 0.5.
    const F64 swing = animationService_->GetSwingDuration(caster, PullAnimation);
    // Negative when the animation is shorter than swing and pull: then it ends at the next update.
    const F64 rest = state.AttackDuration() - (config.PullDurationF64() + swing);
    AssignUniqueTimerId(state.AnimationCompleteTimerId, "aoePullAnimation_", *battleTimerService_);
    battleTimerService_->RegisterDelayed(rest, [this, &state] { OnAnimationFinish(state); },
                                         state.AnimationCompleteTimerId);
}

void AoePullService::OnAnimationFinish(AoePullMachineState& state) {
    Unit& caster = state.Owner();
    state.AnimationCompleteTimerId.clear();
    state.SetPullActivated(false);
    // Both movement systems are switched on here, after the rest of the animation, and not already
    // when the pull field goes off.
    unitMoveToBossSystem_->ActivateUnits();
    rangeUnitsKeepDistanceSystem_->Activate();
    animationService_->SetAnimation(caster, CharacterAnimationType::Idle,
                                    animationService_->GetAnimationDuration(caster, CharacterAnimationType::Idle));
    SetCooldownState(state);
}

void AoePullService::SetCooldownState(AoePullMachineState& state) {
    state.SetState(AttackState::CoolDown);
    const std::string id = Ember::Format("aoePullCooldown_{0}", battleTimerService_->NewUniqueIdText());
    // The id is held twice, in CooldownTimerId and in the timer entries, so OnCooldownFinish has
    // to clear both. The cooldown is counted from the end of the animation, not from the cast.
    state.CooldownTimerId = id;
    state.TimerEntries().SetItem(AttackState::CoolDown, id);
    state.PullState = Stage::Cooldown;
    battleTimerService_->RegisterDelayed(state.CooldownDuration(), [this, &state] { OnCooldownFinish(state); }, id);
}

void AoePullService::OnCooldownFinish(AoePullMachineState& state) {
    state.CooldownTimerId.reset();
    state.SetState(AttackState::None);
    state.TimerEntries().Remove(AttackState::CoolDown);
    // Back at NotStarted, the next Perform begins a new pull.
    state.PullState = Stage::NotStarted;
}

}  // namespace Battle
