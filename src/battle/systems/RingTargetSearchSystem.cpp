/*
 * Turns queued ring queries into answers for the waiting states, and keeps the ids of living
 * troops per side. A request pairs a state with a query; the job is built over those queries, and
 * ProcessJobResults hands candidate list i to state i through ApplyResult, which a subclass
 * supplies. The troop lists follow bus events alone: creation adds an id, while a kill or a
 * disposal removes it. CharacterAt turns a candidate index back into a unit.
 */
#include "battle/systems/RingTargetSearchSystem.h"

#include <algorithm>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "records/army/SquadType.h"

namespace Battle {

using FixMath::F64;

namespace {

// A unit without a config counts as no troop, so it never enters the lists.
bool IsTroop(const Unit& unit) {
    return unit.Config != nullptr && unit.Config->SquadType() == ::Meta::Army::SquadType::TROOP;
}

}  // namespace

void RingTargetSearchSystem::Initialize(IServiceLocator& locator) {
    unitSystem_ = locator.GetInstance<UnitSystem>();
    targetingSystem_ = locator.GetInstance<TargetingSystem>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    // Both sides exist from the start, so the hash counts them in every battle.
    troopsAlive_.Add(CharacterGroup::Player, {});
    troopsAlive_.Add(CharacterGroup::Enemy, {});
    // OnUnitCreated ignores a unit whose side has no entry, so both entries go in before the
    // subscriptions below can deliver one.
    QueuedSearchSystem::Initialize(locator);
    bus_->Subscribe<EventUnitCreated>(this, &RingTargetSearchSystem::OnUnitCreated);
    bus_->Subscribe<EventUnitKilled>(this, &RingTargetSearchSystem::OnUnitKilled);
    bus_->Subscribe<EventUnitDisposed>(this, &RingTargetSearchSystem::OnUnitDisposed);
    bus_->Subscribe<EventWarManagerResetArmy>(this, &RingTargetSearchSystem::OnResetArmy);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &RingTargetSearchSystem::OnWarEnded);
}

void RingTargetSearchSystem::Dispose() {
    // Without a bus there was no subscription to undo, and just the base is disposed.
    if (bus_) {
        bus_->Unsubscribe<EventUnitCreated>(this, &RingTargetSearchSystem::OnUnitCreated);
        bus_->Unsubscribe<EventUnitKilled>(this, &RingTargetSearchSystem::OnUnitKilled);
        bus_->Unsubscribe<EventUnitDisposed>(this, &RingTargetSearchSystem::OnUnitDisposed);
        bus_->Unsubscribe<EventWarManagerResetArmy>(this, &RingTargetSearchSystem::OnResetArmy);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &RingTargetSearchSystem::OnWarEnded);
    }
    QueuedSearchSystem::Dispose();
}

int32_t RingTargetSearchSystem::GetSystemHashCode() {
    // Count() here is the number of sides, not of troops: with both sides added it gives 2,
    // however long their id lists are.
    return static_cast<int32_t>(QueuedCount()) + troopsAlive_.Count();
}

void RingTargetSearchSystem::TryFindTargetInMaxMinRadius(Unit& sourceUnit, AttackMachineState& state,
                                                         CharacterGroup targetGroup, F64 minRadius, F64 maxRadius) {
    // The radii are queued squared: a ring from 2 to 5 goes in as 4 to 25.
    Enqueue(state, ElementInfo(sourceUnit.Position, minRadius * minRadius, maxRadius * maxRadius,
                               targetingSystem_->GetGroupsMask(targetGroup), static_cast<int32_t>(sourceUnit.Group),
                               true));
}

bool RingTargetSearchSystem::HasTroopsAlive(CharacterGroup group) const {
    return troopsAlive_.ContainsKey(group) && !troopsAlive_.Item(group).empty();
}

std::unique_ptr<GetTargetInMinMaxRadiusJob> RingTargetSearchSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<GetTargetInMinMaxRadiusJob>(ElementsInfos(), *unitSystem_, *targetingSystem_, locator);
}

void RingTargetSearchSystem::ProcessJobResults() {
    const auto& job = GetJob();
    const auto& states = States();
    // The index is the one link between an answer and its asker, so states and queries must stay
    // in the same order from queueing until here.
    for (size_t i = 0; i < states.size(); ++i) {
        ApplyResult(*states[i], job.GetTargets(static_cast<int>(i)));
    }
}

Unit* RingTargetSearchSystem::CharacterAt(int32_t index) const {
    // A candidate index outside the registry yields null, so callers must check the result before
    // using it.
    if (index < 0 || index >= unitSystem_->characters.Count()) {
        return nullptr;
    }
    return unitSystem_->characters[index];
}

void RingTargetSearchSystem::OnUnitCreated(const EventUnitCreated& event) {
    Unit* unit = event.Unit;
    if (unit == nullptr || !IsTroop(*unit) || !troopsAlive_.ContainsKey(unit->Group)) {
        return;
    }
    auto& ids = troopsAlive_.Item(unit->Group);
    // A repeated creation event must not store the id twice, or the count of living troops would
    // be too high.
    if (std::find(ids.begin(), ids.end(), unit->Id()) == ids.end()) {
        ids.push_back(unit->Id());
    }
}

void RingTargetSearchSystem::OnUnitKilled(const EventUnitKilled& event) { RemoveTroop(event.Unit); }

void RingTargetSearchSystem::OnUnitDisposed(const EventUnitDisposed& event) { RemoveTroop(event.Unit); }

void RingTargetSearchSystem::RemoveTroop(const Unit* unit) {
    if (unit == nullptr || !troopsAlive_.ContainsKey(unit->Group)) {
        return;
    }
    auto& ids = troopsAlive_.Item(unit->Group);
    // No troop check is needed: an id that was never listed, or that a kill removed before the
    // disposal, simply matches nothing.
    ids.erase(std::remove(ids.begin(), ids.end(), unit->Id()), ids.end());
}

void RingTargetSearchSystem::OnResetArmy(const EventWarManagerResetArmy& /*event*/) {
    // With the flag off this system ignores the reset, and searches already queued stay queued.
    if (clearOnResetArmy_) {
        ClearLists();
    }
}

void RingTargetSearchSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { ClearLists(); }

void RingTargetSearchSystem::ClearLists() {
    ClearQueues();
    for (auto entry : troopsAlive_) {
        entry.second.clear();
    }
}

}  // namespace Battle
