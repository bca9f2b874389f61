/*
 * Carries a unit through a jump at a target: Perform asks the jump system for one, and once the
 * state holds it, StartJump locks the unit's normal movement and builds a timed sequence. That
 * sequence moves the unit, deals the landing hit and finally calls EndJump. All exits from a
 * started jump go through Stop, which undoes what StartJump and the sequence changed, so a change
 * added to one needs its counterpart in the other.
 */
#include "battle/systems/PowerJumpService.h"

#include <string>

#include "base/Exceptions.h"
#include "battle/combat/AbilityManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/systems/UnitPowerJumpSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityPowerJumpConfig;
namespace Views = ::Model::Configs::ConfigExtensions;
using ::BusEvents::Gameplay::Battle::Model::Connection::EventUnitForceResetAnimation;

namespace {

// Casting the pointer gives null on a mismatch, which is turned into an exception that names the
// needed state.
PowerJumpMachineState& AsPowerJump(AttackMachineState& state) {
    auto* jump = dynamic_cast<PowerJumpMachineState*>(&state);
    if (jump == nullptr) {
        throw Ember::InvalidCastException("The power jump service needs a PowerJumpMachineState");
    }
    return *jump;
}

// Timeline entries look the state up again: the unit may have lost or replaced the ability.
PowerJumpMachineState* CurrentState(const Unit& unit) {
    return AbilityManager::GetAbilityState<AbilityPowerJumpConfig, PowerJumpMachineState>(unit);
}

F64 MoveSpeed(const Unit& unit) { return unit.Stats ? unit.Stats->MoveSpeedF64() : F64::Zero; }

}  // namespace

// Only plain pointers are kept, so the services must be held elsewhere for as long as this one is
// used.
void PowerJumpService::Initialize(IServiceLocator& locator) {
    system_ = locator.GetInstance<UnitPowerJumpSystem>().get();
    sequences_ = locator.GetInstance<SimpleSequenceService>().get();
    areaSystem_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
    moveService_ = locator.GetInstance<IMoveService>().get();
    animationService_ = locator.GetInstance<IAnimationService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>().get();
}

// The first call without a target starts a search, and later calls are skipped until the state has
// one. StartJump may decline, in which case IsApproaching stays false and the result is Skipped.
UnitActionResult PowerJumpService::Perform(Unit& unit, AttackMachineState& attackState) {
    PowerJumpMachineState& state = AsPowerJump(attackState);
    state.Stopper = this;
    if (!state.IsApproaching && state.Target() != nullptr) {
        state.IsSearchingEnemy = false;
        StartJump(unit, state);
    } else if (state.IsSearchingEnemy) {
        return UnitActionResult::Skipped;
    } else if (!state.IsApproaching) {
        state.IsSearchingEnemy = true;
        system_->TryAssignUnitInMaxMinRadius(unit, state, Invert(unit.Group), Views::MinJumpRangeF64(*state.Config),
                                             Views::MaxJumpRangeF64(*state.Config));
    }
    // Also checked right after StartJump, so a unit that cannot move has its new jump undone in
    // the same call. Without a running jump, Stop does nothing.
    if (!moveService_->CanMove(unit)) {
        Stop(state);
    }
    return state.IsApproaching ? UnitActionResult::Done : UnitActionResult::Skipped;
}

// Reuses the unit's kept entries if they are free, otherwise builds a new set and stores it for
// the unit. The callbacks capture the unit's address, so the unit must outlive them. The returned
// reference points into the store and is meant for immediate use.
const PowerJumpService::JumpEntries& PowerJumpService::EntriesFor(Unit& unit, F64 jumpDuration) {
    if (const JumpEntries* kept = entries_.Find(unit); kept != nullptr && kept->Free()) {
        for (AbstractSimpleSequenceEntry* entry : kept->All()) {
            entry->Invalidate();
        }
        // Flights differ in length, so the kept entry needs this jump's duration.
        kept->Flight->SetDuration(jumpDuration);
        return *kept;
    }
    Unit* owner = &unit;
    JumpEntries entries;
    entries.TakeOff = std::make_shared<SequencePause>();
    entries.Flight = std::make_shared<SequenceEntryLerpValue>(F64::Zero, F64::One, jumpDuration, [owner](F64 value) {
        if (auto* s = CurrentState(*owner)) {
            owner->Position = F64Vec3::Lerp(s->StartPosition, s->FinalPosition, value);
        }
    });
    entries.Wait = std::make_shared<SequencePause>();
    entries.End = std::make_shared<SequenceEntryAction>([this, owner] {
        if (auto* s = CurrentState(*owner)) {
            EndJump(*owner, *s);
        }
    });
    entries.Lift = std::make_shared<SequenceEntryAction>([owner] {
        if (owner->NavigationAgent) {
            owner->NavigationAgent->SetEnabled(false);
        }
    });
    entries.Landing = std::make_shared<SequenceEntryAction>([this, owner] {
        if (auto* s = CurrentState(*owner)) {
            LandingHit(*owner, *s);
        }
    });
    entries_.Set(unit, std::move(entries));
    return *entries_.Find(unit);
}

void PowerJumpService::StartJump(Unit& unit, PowerJumpMachineState& state) {
    // Already at the target: there is no direction or distance to jump.
    if (state.Delta().magnitude() <= F64::Zero) {
        return;
    }
    const F64 speed = Views::JumpSpeedF64(*state.Config);
    // No speed would never land: look for another target instead.
    if (speed <= F64::Zero) {
        // Perform cleared IsSearchingEnemy before this call, so with the target gone the next call
        // starts a new search.
        state.SetTarget(nullptr);
        return;
    }
    const F64Vec3 start = unit.Position;
    const F64Vec3 aim = state.ApproachPosition();
    state.StartPosition = start;
    state.FinalPosition = start + (aim - start) * LandingShare;
    // Holds off pathfinding while the sequence sets the position; Stop puts the minimum value
    // back.
    unit.PathfindingCooldownAt = F64::MaxValue;
    state.IsApproaching = true;
    unit.LookAt(aim);
    moveService_->SetChargeMode(unit, true);
    unit.SetSpeed(speed);
    // Time for the shortened path: 20 units at speed 10 take 2. The movement itself gets less,
    // because the shares before take-off and at the end are cut out of it.
    const F64 flight = (state.FinalPosition - start).magnitude() / speed;
    state.JumpDuration = flight - flight * (DelayBeforeJumpPercent + EndOffsetTimePercent);
    animationService_->SetAnimation(unit, CharacterAnimationType::Ulta, flight);
    state.SetState(AttackState::PreAttack);

    const JumpEntries& entries = EntriesFor(unit, state.JumpDuration);
    auto sequence = sequences_->Create();
    sequence->Append(flight * DelayBeforeJumpPercent, entries.TakeOff);
    sequence->Append(F64::Zero, entries.Flight);
    sequence->Append(flight * WaitEndTimePercent, entries.Wait);
    sequence->Append(F64::Zero, entries.End);
    // Appended entries follow one another, while inserted ones sit at a given time: the navigation
    // agent goes off as the flight begins, and the hit falls at its own share of the whole time.
    sequence->Insert(flight * DelayBeforeJumpPercent, entries.Lift);
    sequence->Insert(flight * AttackTimePercent, entries.Landing);
    // Kept in the state so that Stop can abort it early.
    state.ApproachSequence = std::move(sequence);
    system_->StartJump(unit, state);
}

// Strikes around the unit's current position, not the planned final one. The jump is not over yet:
// the unit stays in approach until EndJump.
void PowerJumpService::LandingHit(Unit& unit, PowerJumpMachineState& state) {
    const AbilityPowerJumpConfig& config = *state.Config;
    unit.SetSpeed(MoveSpeed(unit));
    state.SetState(AttackState::PostAttack);
    const F64 attack(config.Attack());
    const auto* info = config.AbilityInfoIdRef();
    areaSystem_->AddAoe(attack, F64(config.AoeRadius()), unit.Position, unit, Invert(unit.Group), F64::Zero,
                        config.AttackType(), false, &state, attack, 360, PowerJumpVFXTemplateKey, false,
                        nullptr, info != nullptr ? info->TargetEffectIdRef() : nullptr, true, false, false);
}

// The target must be handed to the default attack before Stop, which clears it.
void PowerJumpService::EndJump(Unit& unit, PowerJumpMachineState& state) {
    if (unit.DefaultAttackState) {
        unit.DefaultAttackState->SetTarget(state.Target());
    }
    Stop(state);
}

// The guard makes repeated calls harmless. At a normal end this runs from inside the sequence's
// own End entry, so the sequence aborted here is the one making the call.
void PowerJumpService::Stop(PowerJumpMachineState& state) {
    if (!state.IsApproaching) {
        return;
    }
    Unit& unit = state.Owner();
    // The forced flag stays on for the whole reset and is taken off again near the end, after the
    // animation reset and the event.
    animationService_->ForceSetAnimationFlag(unit, true);
    unit.PathfindingCooldownAt = F64::MinValue;
    unit.SetSpeed(MoveSpeed(unit));
    sequences_->Abort(state.ApproachSequence.get());
    state.ApproachSequence.reset();
    state.SetTarget(nullptr);
    animationService_->ResetAnimation(unit, CharacterAnimationType::Ulta, true);
    moveService_->SetChargeMode(unit, false);
    state.SetState(AttackState::None);
    state.IsApproaching = false;
    if (unit.NavigationAgent) {
        // Undoes the Lift entry; without it the unit would stay cut off from navigation after the
        // jump.
        unit.NavigationAgent->SetEnabled(true);
    }
    if (unit.IsAiDisabled()) {
        EventUnitForceResetAnimation reset(&unit);
        bus_->Publish(reset);
    }
    animationService_->ForceSetAnimationFlag(unit, false);
    // Pairs with the system's StartJump and comes last, when the state no longer counts as
    // jumping.
    system_->FinishJump(unit);
}

}  // namespace Battle
