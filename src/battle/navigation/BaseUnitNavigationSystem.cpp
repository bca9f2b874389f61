/*
 * Keeps the units an order can reach and decides when each one gets it. Bus events add and remove
 * units; OrderUnits() walks them and either calls the subclass's OrderUnit() at once or parks the
 * unit's running special attack in waitingStates_. OrderWaitingUnits() has to be called repeatedly
 * to pick the parked ones up. Both lists hold raw pointers, so the disposal and war-end events
 * must arrive before those objects go.
 */
#include "battle/navigation/BaseUnitNavigationSystem.h"

#include <algorithm>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"

namespace Battle {

// Named with its class since the subclass part is already destroyed here; a null bus_ makes it
// return at once when a subclass has disposed before.
BaseUnitNavigationSystem::~BaseUnitNavigationSystem() { BaseUnitNavigationSystem::Dispose(); }

void BaseUnitNavigationSystem::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &BaseUnitNavigationSystem::OnUnitCreated);
    bus_->Subscribe<EventUnitDisposed>(this, &BaseUnitNavigationSystem::OnUnitDisposed);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &BaseUnitNavigationSystem::OnWarEnded);
}

void BaseUnitNavigationSystem::Dispose() {
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventUnitCreated>(this, &BaseUnitNavigationSystem::OnUnitCreated);
    bus_->Unsubscribe<EventUnitDisposed>(this, &BaseUnitNavigationSystem::OnUnitDisposed);
    bus_->Unsubscribe<EventWarManagerWarEnded>(this, &BaseUnitNavigationSystem::OnWarEnded);
    bus_.reset();
}

int32_t BaseUnitNavigationSystem::GetSystemHashCode() {
    // A plain sum of counts: 5 units with 2 waiting gives 7, the same as 7 units with none.
    return static_cast<int32_t>(units_.size() + waitingStates_.size());
}

void BaseUnitNavigationSystem::ResetBossSteering() {
    rangeUnitsKeepDistanceSystem_->ResetUnits();
    unitMoveToBossSystem_->ResetUnits();
}

void BaseUnitNavigationSystem::OrderUnits(const ::Model::Configs::AbilityRestrictionConfig* restriction) {
    for (Unit* unit : units_) {
        if (!TakesOrder(*unit)) {
            continue;
        }
        AttackMachineState* inProgress = nullptr;
        if (abilityRestrictionService_->HasRestriction(unit, restriction) &&
            unit->TryGetSpecialAttackInProgress(inProgress)) {
            // A second entry for the same attack would give the unit its order twice.
            if (std::find(waitingStates_.begin(), waitingStates_.end(), inProgress) == waitingStates_.end()) {
                waitingStates_.push_back(inProgress);
            }
        } else {
            OrderUnit(*unit);
        }
    }
}

void BaseUnitNavigationSystem::OrderWaitingUnits() {
    // Walking down from the end keeps erase() from shifting entries not yet visited: with 3
    // waiting, removing index 1 moves the old index 2, which has been handled.
    for (size_t i = waitingStates_.size(); i-- > 0;) {
        AttackMachineState* state = waitingStates_[i];
        if (!state->IsAttacking()) {
            waitingStates_.erase(waitingStates_.begin() + static_cast<std::ptrdiff_t>(i));
            OrderUnit(state->Owner());
        }
    }
}

void BaseUnitNavigationSystem::DropWaitingStatesOf(const Unit& unit) {
    std::erase_if(waitingStates_, [&unit](AttackMachineState* state) { return &state->Owner() == &unit; });
}

void BaseUnitNavigationSystem::OnUnitCreated(const EventUnitCreated& event) {
    if (Follows(*event.Unit)) {
        units_.push_back(event.Unit);
    }
}

// A disposed unit's states go with it, so none of them is left waiting.
void BaseUnitNavigationSystem::OnUnitDisposed(const EventUnitDisposed& event) {
    std::erase(units_, event.Unit);
    DropWaitingStatesOf(*event.Unit);
}

void BaseUnitNavigationSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    // Emptied first, so a subclass's OnWarEnd() sees no units.
    units_.clear();
    waitingStates_.clear();
    OnWarEnd();
}

}  // namespace Battle
