/*
 * Runs a teleport from choice of units to arrival. Teleport gathers a batch, Schedule starts the
 * job over it, and CallTeleport sends a unit off with its speed at zero and adds a timed entry.
 * Update counts the entries down: Reappear moves the unit and starts its arrival, then Finish ends
 * it. The phase kept in the unit's machine state decides which of the two runs.
 */
#include "battle/systems/UnitTeleportSystemBase.h"

#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "math/F64Vec2.h"
#include "math/VectorExtensions.h"
#include "records/modes/BattleMode.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using VectorExtensions = ::Core::Extensions::VectorExtensions;

UnitTeleportSystemCore::~UnitTeleportSystemCore() = default;

void UnitTeleportSystemCore::Initialize(IServiceLocator& locator) {
    animationService_ = locator.GetInstance<IAnimationService>();
    moveService_ = locator.GetInstance<IMoveService>();
    effectService_ = locator.GetInstance<EffectService>();
    battleService_ = locator.GetInstance<IBattleService>();
    unitSystem_ = locator.GetInstance<UnitSystem>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    random_ = locator.GetInstance<BattleRandom>();
    timeManager_ = locator.GetInstance<BattleTimeManager>();
    // Room for a few teleports at once from the start, so the lists do not double up in play.
    for (auto* list : {&entries_, &removeList_}) {
        list->reserve(InitialRoom);
    }
    removeIndices_.reserve(InitialRoom);
    assassins_.reserve(InitialRoom);
    states_.reserve(InitialRoom);
    JobBaseSystem::Initialize(locator);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UnitTeleportSystemCore::OnWarEnded);
}

void UnitTeleportSystemCore::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitTeleportSystemCore::OnWarEnded);
    }
    JobBaseSystem::Dispose();
}

// Counts entries only; timers and positions do not affect it.
int32_t UnitTeleportSystemCore::GetSystemHashCode() {
    return static_cast<int32_t>(entries_.size() + removeList_.size() + assassins_.size() + states_.size());
}

void UnitTeleportSystemCore::Teleport(const std::vector<Unit*>& characters, bool isAtStart) {
    // Where the system does not teleport in boss battles, units are marked as already teleported
    // and stay where they are. The waiting batch is left untouched.
    if (::Meta::Modes::IsBoss(battleService_->CurrentBattleMode()) && !IsTeleportInBossBattle()) {
        // Up to the first gap only, as the battle has always done.
        for (Unit* unit : characters) {
            if (unit == nullptr || !unit->IsActive()) {
                break;
            }
            if (ITeleportMachineState* state = GetState(*unit)) {
                state->SetTeleportState(TeleportPhase::Teleported);
            }
        }
        return;
    }
    // A new call replaces a batch that has not been processed yet; it does not add to it.
    assassins_.clear();
    states_.clear();
    const std::vector<bool>& existing = unitSystem_->existingCharacters;
    for (Unit* unit : characters) {
        if (unit == nullptr) {
            continue;
        }
        const int32_t id = unit->Id();
        // The id indexes the existence list, so its range is checked before the read.
        if (id < 0 || static_cast<size_t>(id) >= existing.size() || !existing[static_cast<size_t>(id)]) {
            continue;
        }
        ITeleportMachineState* state = GetState(*unit);
        // At the start only units set to automatic use are taken; other calls take any unit with
        // the state. Both lists grow together, so index i means the same unit in each.
        if (state != nullptr && (!isAtStart || state->IsAutoUse())) {
            assassins_.push_back(unit);
            states_.push_back(state);
        }
    }
}

void UnitTeleportSystemCore::CallTeleport(Unit& unit, ITeleportMachineState& state, F64Vec3 targetPosition,
                                          Unit* target, bool isPointNearPosition) {
    effectService_->ApplyEffect(&unit, &unit, state.SourceEffectConfig());
    // Read before the speed is zeroed below, because Reappear gives this value back.
    const F64 speed = unit.GetSpeed();
    animationService_->SetAnimation(unit, CharacterAnimationType::Ulta,
                                    animationService_->GetAnimationDuration(unit, CharacterAnimationType::Ulta));
    unit.SetSpeed(F64::Zero);
    moveService_->Stop(unit);
    state.SetStartPosition(unit.Position);
    if (isPointNearPosition) {
        // Replaces the target itself, so the state and the entry get the same point; a second draw
        // would make them differ.
        targetPosition = GetRandomPointOnCircle(targetPosition, F64::One, unit.Rotation);
    }
    state.SetFinalPosition(targetPosition);
    state.SetTeleportState(TeleportPhase::IsTeleporting);
    // Only an idle state is raised; one already further along keeps its place.
    if (state.State() == AttackState::None) {
        state.SetState(AttackState::HasTarget);
    }
    entries_.push_back({state.TeleportDelay(), &unit, targetPosition, speed, &state, target});
}

// The angle is in whole degrees around the up axis and relative to the unit's facing, so the point
// lies on the half circle ahead of the centre. An angle of 0 gives the point one radius from the
// centre in the direction the unit faces.
F64Vec3 UnitTeleportSystemCore::GetRandomPointOnCircle(F64Vec3 centerPosition, F64 radius, F64Quat unitRotation) {
    const int32_t angle = random_->Range(-90, 90);
    const F64Quat rotation = F64Quat::Multiply(F64Quat::FromAxisAngle(F64Vec3::up, F64(angle)), unitRotation);
    const F64Vec3 direction = rotation * F64Vec3::forward;
    return centerPosition + direction.normalized() * radius;
}

void UnitTeleportSystemCore::Update() {
    removeList_.clear();
    removeIndices_.clear();
    const F64 dt = timeManager_->deltaTime;
    for (size_t i = 0; i < entries_.size(); ++i) {
        UpdateTeleportEntry& entry = entries_[i];
        // The time is tested before it is reduced, so the step that uses it up does not act yet.
        // With a delay of 0.5 and steps of 0.2 it goes 0.3, 0.1, -0.1, and the fourth step acts.
        // The overshoot is not carried into the next phase.
        if (entry.Remaining > F64::Zero) {
            entry.Remaining = entry.Remaining - dt;
            continue;
        }
        if (entry.TeleportState() == TeleportPhase::IsTeleporting) {
            Reappear(entry);
        } else {
            Finish(entry);
        }
        // The phase is read again because Reappear can also end the teleport, when the arrival
        // animation has no length.
        if (entry.TeleportState() == TeleportPhase::Teleported) {
            removeList_.push_back(entry);
            removeIndices_.push_back(i);
        }
    }
    if (!removeIndices_.empty()) {
        // Stable: the running teleports keep their start order.
        size_t next = 0;
        size_t kept = 0;
        // The indices were collected in ascending order, so one cursor is enough. With {A, B, C,
        // D} and indices {1, 3}, A stays at 0, C moves to 1, and the list shrinks to 2.
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (next < removeIndices_.size() && removeIndices_[next] == i) {
                ++next;
                continue;
            }
            entries_[kept++] = entries_[i];
        }
        entries_.resize(kept);
    }
    // Comes after the countdown, so an entry added during this call loses no time until the next
    // step.
    JobBaseSystem::Update();
}

bool UnitTeleportSystemCore::Schedule() {
    // The job reads the batch at its start.
    ThrowIfRunning();
    return StartOver(assassins_.size());
}

void UnitTeleportSystemCore::Reappear(UpdateTeleportEntry& entry) {
    Unit& unit = *entry.Unit;
    ITeleportMachineState& state = *entry.State;
    F64Vec3 destination = entry.TargetPosition;
    if (const auto& agent = unit.NavigationAgent) {
        agent->SetEnabled(true);
        F64Vec2 hit;
        // A hit moves the landing point to where the ray was stopped. Without an agent the planned
        // point is used unchanged.
        if (agent->raycast(VectorExtensions::XZ(destination), hit)) {
            destination = VectorExtensions::FromXZ(hit);
        }
    }
    moveService_->Teleport(unit, destination);
    unit.SetSpeed(entry.TargetSpeed);
    // A target given to CallTeleport becomes both the current and the next one; without it the
    // unit's attack states are reset.
    if (entry.Target != nullptr) {
        state.SetTarget(entry.Target);
        state.SetNextTarget(entry.Target);
    } else {
        unit.ResetAttackStates();
    }
    const F64 arrival = animationService_->GetAnimationDuration(unit, CharacterAnimationType::Ulta2);
    animationService_->UpdateTeleport(unit);
    const bool isArriving = arrival > F64::Zero;
    state.SetTeleportState(isArriving ? TeleportPhase::TeleportOut : TeleportPhase::Teleported);
    // The same entry now times the arrival; when it runs out, Update calls Finish.
    entry.Remaining = arrival;
    if (isArriving) {
        // The raycast may have cut the landing short, while the state still holds the planned
        // point, so the unit is directed there until Finish clears the override.
        unit.SetOverriddenMoveTarget(state.FinalPosition());
    }
}

void UnitTeleportSystemCore::Finish(UpdateTeleportEntry& entry) {
    Unit& unit = *entry.Unit;
    // Uses the same unit pair and config as the ApplyEffect in CallTeleport.
    effectService_->RemoveEffect(&unit, &unit, entry.State->SourceEffectConfig());
    entry.State->SetTeleportState(TeleportPhase::Teleported);
    unit.SetOverriddenMoveTarget(std::nullopt);
}

// Entries and batch hold bare pointers to units and states, so they are dropped with the war and a
// later Update cannot reach them.
void UnitTeleportSystemCore::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    assassins_.clear();
    states_.clear();
    entries_.clear();
    removeList_.clear();
    removeIndices_.clear();
}

}  // namespace Battle
