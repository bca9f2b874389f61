/*
 * Runs a caster's volley of puddle shots as a phase machine. Perform starts the target search,
 * then waits for the phase to be moved on from outside this class, first when the search is
 * finished and again after the start swing. From the attack phase on, timers drive the work: each
 * shot turns the caster if needed, plays its animation, releases the projectile partway through
 * and then moves to the next target. A closing animation follows the last shot, and its timer
 * clears the targets and returns the phase to None.
 */
#include "battle/systems/PoisonDebuffPuddlesService.h"

#include <string>

#include "base/Exceptions.h"
#include "base/FixedText.h"
#include "base/Format.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/systems/PoisonDebuffPuddlesStateMachine.h"
#include "battle/systems/PoisonDebuffPuddlesTargeterSystem.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/SimpleSequence.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "math/F64Quat.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using Phase = PoisonDebuffPuddlesMachineState::Phase;

namespace {

// Written in place and assigned into the state's string, which keeps its room between casts.
Ember::FixedText<64> TimerText(std::string_view prefix, uint64_t number) {
    // The longest prefix used has 32 characters and a 64-bit number at most 20 digits, so 52 fit
    // in the 64. Callers copy the view within the same statement, because the returned text is a
    // temporary.
    Ember::FixedText<64> text;
    text.Assign(prefix).AppendNumber(number);
    return text;
}

}  // namespace

void PoisonDebuffPuddlesService::Initialize(IServiceLocator& locator) {
    poisonDebuffPuddlesStateMachine_ = locator.GetInstance<PoisonDebuffPuddlesStateMachine>();
    animationService_ = locator.GetInstance<IAnimationService>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    rangeAttackService_ = locator.GetInstance<RangeAttackService>();
    poisonDebuffPuddlesTargeterSystem_ = locator.GetInstance<PoisonDebuffPuddlesTargeterSystem>().get();
    moveService_ = locator.GetInstance<IMoveService>();
    simpleSequenceService_ = locator.GetInstance<SimpleSequenceService>();
}

UnitActionResult PoisonDebuffPuddlesService::Perform(Unit& unit, AttackMachineState& attackState) {
    auto* typed = dynamic_cast<PoisonDebuffPuddlesMachineState*>(&attackState);
    if (typed == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(attackState.MachineStateTypeName()),
                                                        Ember::TypeName<PoisonDebuffPuddlesMachineState>()));
    }
    PoisonDebuffPuddlesMachineState& state = *typed;
    switch (state.CurrentPhase) {
        case Phase::None:
            // Set before the request, so a search that finished within the call would not have its
            // phase overwritten.
            state.CurrentPhase = Phase::TargetsSearchStart;
            // Asks just for what is missing: with 5 puddles and 2 targets already listed, it
            // requests 3.
            poisonDebuffPuddlesTargeterSystem_->AddAoe(unit, state, Invert(unit.Group),
                                                       state.NumPuddles() - static_cast<int32_t>(state.Targets.size()));
            break;
        case Phase::TargetsSearchStart:
            break;
        case Phase::TargetsSearchFinish:
            if (!state.Targets.empty()) {
                state.SetTarget(state.Targets.front());
            } else {
                // With nothing found, the start swing falls back to the default attack's target,
                // which may be null.
                state.SetTarget(unit.DefaultAttackState ? unit.DefaultAttackState->Target() : nullptr);
            }
            poisonDebuffPuddlesStateMachine_->Update(state);
            // Written after the update, so Start replaces whatever phase the update may have left.
            state.CurrentPhase = Phase::Start;
            break;
        case Phase::Start:
            // An empty list goes straight to the closing animation; otherwise the cast waits here
            // for StartFinish.
            if (state.Targets.empty()) {
                End(state);
            }
            break;
        case Phase::StartFinish:
            if (!state.Targets.empty()) {
                state.CurrentPhase = Phase::Attack;
                TryStartShoot(state);
            } else {
                End(state);
            }
            break;
        // The timers carry the cast through these phases, and Perform merely reports whether the
        // state is still attacking.
        case Phase::Attack:
        case Phase::End:
            break;
    }
    return state.IsAttacking() ? UnitActionResult::Done : UnitActionResult::Skipped;
}

// CurrentShootIndex must lie within Targets, as it is used here unchecked. Both callers see to
// part of this: Perform tests that the list is not empty, and OnShootFinish compares the index
// with its size.
void PoisonDebuffPuddlesService::TryStartShoot(PoisonDebuffPuddlesMachineState& state) {
    Unit& unit = state.Owner();
    const F64Vec3 target = state.Targets[static_cast<size_t>(state.CurrentShootIndex)]->Position;
    const F64Vec3 forward = unit.Rotation * F64Vec3::forward;
    const F64 angle = F64Vec3::Angle(forward, target - unit.Position);
    const F64 speed = ::Model::Configs::ConfigExtensions::RotationSpeedF64(*state.Config);
    // A caster that cannot turn shoots from where it faces rather than hang mid-volley.
    if (angle <= MaxAngleToShoot || speed <= F64::Zero) {
        StartShoot(state);
        return;
    }
    RotateToTarget(state, target, angle, speed);
}

void PoisonDebuffPuddlesService::RotateToTarget(PoisonDebuffPuddlesMachineState& state, F64Vec3 targetPosition,
                                                F64 angle, F64 speed) {
    Unit& unit = state.Owner();
    // A 90 degree turn at speed 180 takes 0.5. TryStartShoot has already ruled out a speed of zero
    // or less.
    const F64 duration = angle / speed;
    const F64Quat from = unit.Rotation;
    const F64Quat to = F64Quat::LookRotation(targetPosition - unit.Position);
    const auto sequence = simpleSequenceService_->Create();
    Turn* turn = nullptr;
    for (const auto& kept : turns_) {
        // A count of 1 means that turns_ alone still holds the entry, so no sequence is playing it
        // and it can be used again. The pool grows when every entry is busy.
        if (kept->Entry.use_count() == 1) {
            turn = kept.get();
            break;
        }
    }
    if (turn == nullptr) {
        // The callback keeps a plain pointer to the Turn. Each Turn is allocated on its own, so
        // that pointer stays good when turns_ grows.
        turn = turns_.emplace_back(std::make_unique<Turn>()).get();
        turn->Entry = std::make_shared<SequenceEntryLerpValue>(F64::Zero, F64::One, duration, [turn](F64 value) {
            turn->Owner->Rotation = F64Quat::Slerp(turn->From, turn->To, value);
        });
    } else {
        turn->Entry->Restart(F64::Zero, F64::One, duration);
    }
    // The callback reads these three fields, so they are filled in before the entry joins the
    // sequence.
    turn->Owner = &unit;
    turn->From = from;
    turn->To = to;
    sequence->Append(F64::Zero, turn->Entry);
    state.RotationTimerId.assign(TimerText("PoisonDebuffPuddles_Rotation_", timerService_->NewUniqueId()).View());
    // The shot waits on a timer as long as the turn, not on the sequence itself. The callback
    // refers to the state, which must outlive the timer.
    timerService_->RegisterDelayed(duration, [this, &state] { StartShoot(state); }, state.RotationTimerId);
}

void PoisonDebuffPuddlesService::StartShoot(PoisonDebuffPuddlesMachineState& state) {
    Unit& unit = state.Owner();
    animationService_->ResetAnimation(unit, CharacterAnimationType::Ulta, false);
    const F64 duration = poisonDebuffPuddlesStateMachine_->GetAttackDuration(state);
    // The force flag is raised for this one SetAnimation and lowered straight after, so later
    // animation calls are not forced.
    animationService_->ForceSetAnimationFlag(unit, true);
    animationService_->SetAnimation(unit, state.AnimationType(), duration);
    animationService_->ForceSetAnimationFlag(unit, false);
    // With a duration of 2 and a swing proportion of 0.4, the projectile leaves at 0.8 and the
    // shot ends at 2. Without a proportion, the delay is zero.
    const F64 swing = animationService_->GetSwingProportion(unit, state.AnimationType()).value_or(F64::Zero);
    // Captured by value, so the callback aims at the target this swing was started for.
    const int32_t index = state.CurrentShootIndex;
    state.ShootTimerId.assign(TimerText("PoisonDebuffPuddles_Shoot_", timerService_->NewUniqueId()).View());
    timerService_->RegisterDelayed(duration * swing, [this, &state, index] { OnShoot(state, index); },
                                   state.ShootTimerId);
    state.ShootFinishTimerId.assign(TimerText("PoisonDebuffPuddles_ShootFinish_", timerService_->NewUniqueId()).View());
    // This has to fire after the shot, because OnShootFinish decides by the index that OnShoot
    // advances.
    timerService_->RegisterDelayed(duration, [this, &state] { OnShootFinish(state); }, state.ShootFinishTimerId);
}

void PoisonDebuffPuddlesService::OnShoot(PoisonDebuffPuddlesMachineState& state, int32_t index) {
    // If the list has shrunk since the timer was set, nothing is shot and the index stays where it
    // is.
    if (index < 0 || static_cast<size_t>(index) >= state.Targets.size()) {
        return;
    }
    Unit& unit = state.Owner();
    Unit* target = state.Targets[static_cast<size_t>(index)];
    const auto& config = *state.Config;
    const auto* info = config.AbilityInfoIdRef();
    const F64 attack = F64::FromInt(config.Attack());
    // The target's position is read now, at the release, and not when the swing began. Missing
    // ability info leaves both effects null.
    rangeAttackService_->ShootProjectile(std::string(RangePivotKey), unit, target, attack,
                                         ::Model::Configs::ConfigExtensions::PuddleRadiusF64(config), 360, F64::Zero,
                                         config.AttackType(), info != nullptr ? info->SourceEffectIdRef() : nullptr,
                                         info != nullptr ? info->TargetEffectIdRef() : nullptr, false, &state, attack,
                                         target->Position, std::nullopt, false, std::nullopt);
    state.CurrentShootIndex += 1;
}

void PoisonDebuffPuddlesService::OnShootFinish(PoisonDebuffPuddlesMachineState& state) {
    // The index already points at the next target: with 3 targets it is 3 after the last shot, and
    // the volley ends.
    if (static_cast<size_t>(state.CurrentShootIndex) < state.Targets.size()) {
        TryStartShoot(state);
        return;
    }
    animationService_->ResetAnimation(state.Owner(), CharacterAnimationType::Ulta2, false);
    End(state);
}

void PoisonDebuffPuddlesService::End(PoisonDebuffPuddlesMachineState& state) {
    // Set first, so whatever depends on the phase in the duration and animation lookups below sees
    // End.
    state.CurrentPhase = Phase::End;
    const F64 duration = poisonDebuffPuddlesStateMachine_->GetAttackDuration(state);
    state.AnimationTimerId.assign(TimerText("PoisonDebuffPuddles_Animation_", timerService_->NewUniqueId()).View());
    timerService_->RegisterDelayed(duration, [this, &state] { OnEndAnimationFinish(state); }, state.AnimationTimerId);
    animationService_->SetAnimation(state.Owner(), state.AnimationType(), duration);
}

void PoisonDebuffPuddlesService::OnEndAnimationFinish(PoisonDebuffPuddlesMachineState& state) {
    animationService_->ResetAnimation(state.Owner(), CharacterAnimationType::Ulta3, false);
    // None lets the next Perform open a new search, and the emptied list makes that search ask for
    // the full number of puddles.
    state.CurrentPhase = Phase::None;
    state.Targets.clear();
}

}  // namespace Battle
