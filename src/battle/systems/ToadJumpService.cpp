/*
 * Drives the leap as a phase machine that Perform advances on repeated calls. None starts a
 * search, Search waits for ToadJumpSystem to deliver, SearchFinish checks the result and starts
 * the jump, and Jump waits for the timeline. StartJump builds that timeline, whose entries call
 * Fly, LandingHit, EndJump and HandOver in turn. Data about a single leap lives in the
 * ToadJumpMachineState, so one service handles many units. The unit's devour is switched off for
 * the jump and comes back through GiveUp or HandOver.
 */
#include "battle/systems/ToadJumpService.h"

#include <string>

#include "base/Exceptions.h"
#include "battle/combat/AbilityManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/systems/DevourMachineState.h"
#include "battle/systems/ToadJumpMachineState.h"
#include "battle/systems/ToadJumpSystem.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityDevourConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/IUnitStats.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityToadJumpConfig;
namespace Views = ::Model::Configs::ConfigExtensions;
using VectorExtensions = ::Core::Extensions::VectorExtensions;
using ::BusEvents::Gameplay::Battle::Model::Connection::EventUnitSwitchShadowVisible;

namespace {

// Perform receives the base type; a state of another kind throws here instead of being misread
// further on.
ToadJumpMachineState& AsToadJump(AttackMachineState& state) {
    auto* toad = dynamic_cast<ToadJumpMachineState*>(&state);
    if (toad == nullptr) {
        throw Ember::InvalidCastException("The toad jump service needs a ToadJumpMachineState");
    }
    return *toad;
}

// Timeline entries look the state up again: the unit may have lost or replaced the ability.
ToadJumpMachineState* CurrentState(const Unit& unit) {
    return AbilityManager::GetAbilityState<AbilityToadJumpConfig, ToadJumpMachineState>(unit);
}

// Null when the ability has no info entry. StartJump and UndoJump both ask here, so the effect
// removed is the one applied.
const ::Model::Configs::EffectConfig* SourceEffect(const ToadJumpMachineState& state) {
    const auto* info = state.Config->AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

const ::Model::Configs::EffectConfig* TargetEffect(const ToadJumpMachineState& state) {
    const auto* info = state.Config->AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

F64 MoveSpeed(const Unit& unit) { return unit.Stats ? unit.Stats->MoveSpeedF64() : F64::Zero; }

}  // namespace

void ToadJumpService::Initialize(IServiceLocator& locator) {
    system_ = locator.GetInstance<ToadJumpSystem>().get();
    sequences_ = locator.GetInstance<SimpleSequenceService>().get();
    areaSystem_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
    navigationSystem_ = locator.GetInstance<NavigationSystem>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    animationService_ = locator.GetInstance<IAnimationService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>().get();
}

UnitActionResult ToadJumpService::Perform(Unit& unit, AttackMachineState& attackState) {
    ToadJumpMachineState& state = AsToadJump(attackState);
    const AbilityToadJumpConfig& config = *state.Config;
    switch (state.CurrentPhase) {
        case ToadJumpMachineState::Phase::None:
            if (!unit.CanMove()) {
                return GiveUp(state);
            }
            // The phase must be set before the search is requested: ToadJumpSystem::ApplyResult
            // drops results for a state that isn't in Search.
            state.CurrentPhase = ToadJumpMachineState::Phase::Search;
            state.SetTarget(nullptr);
            system_->TryFindTargetInMaxMinRadius(unit, state, Invert(unit.Group), Views::MinJumpRangeF64(config),
                                                 F64(MaxJumpRange));
            return UnitActionResult::Skipped;
        // Left when ApplyResult moves the state to SearchFinish, with or without a target.
        case ToadJumpMachineState::Phase::Search:
            return UnitActionResult::Skipped;
        case ToadJumpMachineState::Phase::SearchFinish: {
            Unit* target = state.Target();
            if (target == nullptr) {
                return GiveUp(state);
            }
            const F64Vec3 targetPosition = GetTargetPosition(unit, target);
            // Measured afresh, since both units may have moved since the search began. A boss
            // without an assigned approach point yields the unit's own position, so the distance
            // is 0 and any positive minimum range makes the unit give up.
            const F64 distance = (targetPosition - unit.Position).magnitude();
            // A speed of 0 or less would never land, or land before it took off.
            if (distance < Views::MinJumpRangeF64(config) || !unit.CanMove() ||
                Views::JumpSpeedF64(config) <= F64::Zero) {
                return GiveUp(state);
            }
            SetEnableDevour(false, state);
            StartJump(unit, state, GetFinalPosition(unit, *target, targetPosition));
            return UnitActionResult::Done;
        }
        case ToadJumpMachineState::Phase::Jump:
            return UnitActionResult::Done;
    }
    // Each case above returns, so only a value outside the enum gets here.
    throw Ember::ArgumentOutOfRangeException("CurrentPhase", std::to_string(static_cast<int32_t>(state.CurrentPhase)),
                                             "Unknown toad jump phase");
}

// Gives the turn back to the devour. With the phase at None again, a later Perform starts a new
// search.
UnitActionResult ToadJumpService::GiveUp(ToadJumpMachineState& state) {
    SetEnableDevour(true, state);
    state.CurrentPhase = ToadJumpMachineState::Phase::None;
    return UnitActionResult::Skipped;
}

void ToadJumpService::SetEnableDevour(bool isEnable, ToadJumpMachineState& state) {
    auto* devour = AbilityManager::GetAbilityState<::Model::Configs::AbilityDevourConfig, DevourMachineState>(
        state.Owner());
    // Without a devour both flags stay as they are, so the leap isn't switched off with nothing to
    // take its place.
    if (devour == nullptr) {
        return;
    }
    devour->ShouldAttack = isEnable;
    state.ShouldAttack = !isEnable;
}

void ToadJumpService::Stop(ToadJumpMachineState& state) {
    // Must precede the change of phase below, because UndoJump does nothing outside Jump.
    if (state.CurrentPhase == ToadJumpMachineState::Phase::Jump) {
        UndoJump(state.Owner(), state);
    }
    sequences_->Abort(state.ApproachSequence.get());
    state.CurrentPhase = ToadJumpMachineState::Phase::None;
}

F64Vec3 ToadJumpService::GetTargetPosition(const Unit& unit, const Unit* target) {
    if (target == nullptr) {
        return unit.Position;
    }
    if (target->IsBoss()) {
        return unit.OverriddenMoveTarget().value_or(unit.Position);
    }
    return target->Position;
}

F64Vec3 ToadJumpService::GetFinalPosition(const Unit& unit, const Unit& target, F64Vec3 targetPosition) {
    // The approach point is already the place to land, so neither radius nor offset is taken off.
    if (target.IsBoss()) {
        return targetPosition;
    }
    const F64Vec3 direction = targetPosition - unit.Position;
    // A target 10 away with a Radius of 1 gives 10 - 1 - 1.6, a jump of 7.4 along the line.
    return unit.Position + direction.normalized() * (direction.magnitude() - target.Radius - LandingOffset);
}

void ToadJumpService::StartJump(Unit& unit, ToadJumpMachineState& state, F64Vec3 finalPosition) {
    const AbilityToadJumpConfig& config = *state.Config;
    state.CurrentPhase = ToadJumpMachineState::Phase::Jump;
    unit.DefaultAttackState->SetTarget(state.Target());
    // Fly reads both ends from the state at every step, so they must be set before the timeline
    // runs.
    state.StartPosition = unit.Position;
    state.FinalPosition = finalPosition;
    effectService_->ApplyEffect(&unit, &unit, SourceEffect(state));
    // Holds the cooldown at its largest value for the whole jump; UndoJump sets it to the
    // smallest.
    unit.PathfindingCooldownAt = F64::MaxValue;
    state.SetState(AttackState::PreAttack);
    unit.LookAt(finalPosition);
    if (unit.NavigationAgent) {
        unit.NavigationAgent->SetIsChargeMode(true);
    }
    const F64 speed = Views::JumpSpeedF64(config);
    unit.SetSpeed(speed);
    animationService_->SetAnimation(unit, CharacterAnimationType::Ulta4,
                                    animationService_->GetAnimationDuration(unit, CharacterAnimationType::Ulta4));
    // Perform has ruled out a speed of 0 or less, so the division holds. A jump of 7.4 at speed 10
    // takes 0.74: the flight runs from 0.802 to 1.542, Ulta5 starts at 1.171, the hit falls at
    // 1.642 and the hand-over at 2.042.
    const F64 duration = (finalPosition - unit.Position).magnitude() / speed;

    Unit* owner = &unit;
    auto sequence = sequences_->Create();
    // The agent stays on through the wind-up and goes off just as Fly begins to write Position.
    sequence->Insert(StartDelay, std::make_shared<SequenceEntryAction>([owner] {
                         if (owner->NavigationAgent) {
                             owner->NavigationAgent->SetEnabled(false);
                         }
                     }));
    sequence->Insert(StartDelay, std::make_shared<SequenceEntryLerpValue>(F64::Zero, F64::One, duration,
                                                                          [this, owner](F64 value) {
                                                                              if (auto* s = CurrentState(*owner)) {
                                                                                  Fly(*owner, *s, value);
                                                                              }
                                                                          }));
    // Counted back from the end of the flight. A flight shorter than AnimationDelay starts Ulta5
    // before the unit moves; the time stays positive because StartDelay is the larger of the two.
    sequence->Insert(StartDelay + duration - AnimationDelay, std::make_shared<SequenceEntryAction>([this, owner] {
                         animationService_->SetAnimation(
                             *owner, CharacterAnimationType::Ulta5,
                             animationService_->GetAnimationDuration(*owner, CharacterAnimationType::Ulta5));
                     }));
    // The hit comes before EndJump, whose event tells listeners that the landing is complete.
    sequence->Insert(StartDelay + duration + AttackDelay, std::make_shared<SequenceEntryAction>([this, owner] {
                         if (auto* s = CurrentState(*owner)) {
                             LandingHit(*owner, *s);
                             EndJump(*owner, *s);
                         }
                     }));
    // DevourDelay must stay above AttackDelay. If HandOver ran first, the phase would be None and
    // UndoJump would return early, leaving navigation off and the jump effect in place.
    sequence->Insert(StartDelay + duration + DevourDelay, std::make_shared<SequenceEntryAction>([this, owner] {
                         if (auto* s = CurrentState(*owner)) {
                             HandOver(*s);
                         }
                     }));
    // Kept in the state so that Stop can abort it.
    state.ApproachSequence = std::move(sequence);
}

void ToadJumpService::Fly(Unit& unit, ToadJumpMachineState& state, F64 value) {
    // Computed from the fixed ends each time, so steps don't add up errors. Only X and Z pass
    // through the clamp, and the interpolated height is dropped.
    const F64Vec3 point = F64Vec3::Lerp(state.StartPosition, state.FinalPosition, value);
    unit.Position = VectorExtensions::FromXZ(navigationSystem_->ClampPosition(VectorExtensions::XZ(point)));
}

void ToadJumpService::LandingHit(Unit& unit, ToadJumpMachineState& state) {
    const AbilityToadJumpConfig& config = *state.Config;
    unit.SetSpeed(MoveSpeed(unit));
    state.SetState(AttackState::PostAttack);
    const F64 attack(config.Attack());
    // Centred on where the unit really is, which can differ from FinalPosition because Fly clamps
    // each point.
    areaSystem_->AddAoe(attack, Views::AoeRadiusF64(config), unit.Position, unit, Invert(unit.Group),
                        Views::StunTimeF64(config), config.AttackType(), false, &state, attack, 360, std::nullopt,
                        false, nullptr, TargetEffect(state), true, false, false);
}

void ToadJumpService::EndJump(Unit& unit, ToadJumpMachineState& state) {
    unit.DefaultAttackState->SetTarget(state.Target());
    UndoJump(unit, state);
    // Raised last, so listeners find navigation and speed restored. The phase is still Jump until
    // HandOver, and Perform keeps answering Done.
    state.FinalPointReachedEvent.Invoke();
}

// Reverses what StartJump and its timeline changed on the unit. It leaves the phase alone: Stop
// clears it right after, while EndJump leaves that to HandOver.
void ToadJumpService::UndoJump(Unit& unit, ToadJumpMachineState& state) {
    if (state.CurrentPhase != ToadJumpMachineState::Phase::Jump) {
        return;
    }
    if (unit.NavigationAgent) {
        unit.NavigationAgent->SetEnabled(true);
    }
    effectService_->RemoveEffect(&unit, &unit, SourceEffect(state));
    // The flag is raised around the two animation resets and lowered again after them.
    animationService_->ForceSetAnimationFlag(unit, true);
    unit.PathfindingCooldownAt = F64::MinValue;
    // Repeats LandingHit's reset on a normal landing, but is needed when Stop cuts the jump short
    // before the hit.
    unit.SetSpeed(MoveSpeed(unit));
    if (unit.NavigationAgent) {
        unit.NavigationAgent->SetIsChargeMode(false);
    }
    animationService_->ResetAnimation(unit, CharacterAnimationType::Ulta4, false);
    animationService_->ResetAnimation(unit, CharacterAnimationType::Ulta5, false);
    animationService_->ForceSetAnimationFlag(unit, false);
    EventUnitSwitchShadowVisible shown(&unit, true);
    bus_->Publish(shown);
}

void ToadJumpService::HandOver(ToadJumpMachineState& state) {
    state.SetTarget(nullptr);
    // Ends IsAttacking for the leap and lets Perform start a new search.
    state.CurrentPhase = ToadJumpMachineState::Phase::None;
    state.SetState(AttackState::None);
    SetEnableDevour(true, state);
}

}  // namespace Battle
