/*
 * Raises a unit by one level in the middle of a battle by swapping its attack states for new ones
 * built from the next level's row. Perform hands on to LevelUp, which replaces the default attack,
 * then the other abilities, then the stats, and finally restarts the level-up's own cooldown and
 * publishes the event. UpdateState carries phase timers and progress over at each swap. Initialize
 * must run first, since the other methods use the services it looks up.
 */
#include "battle/combat/LevelUpAbilityService.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/HeapEvents.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "config/battle/IUnit.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using FixMath::F64;
using ::Model::Configs::IAbility;
using ::Model::Configs::IUnitStats;

void LevelUpAbilityService::Initialize(IServiceLocator& locator) {
    abilityManager_ = locator.GetInstance<AbilityManager>().get();
    factory_ = locator.GetInstance<AttackMachineStateFactory>().get();
    timerService_ = locator.GetInstance<BattleTimerService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>().get();
}

// The result is Skipped whether or not a level was gained.
UnitActionResult LevelUpAbilityService::Perform(Unit& unit, AttackMachineState& state) {
    LevelUp(unit, state);
    return UnitActionResult::Skipped;
}

void LevelUpAbilityService::LevelUp(Unit& unit, AttackMachineState& state) {
    IUnitStats* next = nullptr;
    // At the highest level there is no next row: nothing is swapped, no cooldown starts and no
    // event goes out.
    if (!unit.Config->LevelStats().TryGetValue(unit.Stats->Level() + 1, next) || next == nullptr) {
        return;
    }
    // The next level's abilities are new machine states: counted per event, as a form change.
    const Ember::HeapEventScope levelUp;
    if (unit.DefaultAttackState.get() != &state && next->DefaultAbility() != nullptr) {
        std::shared_ptr<AttackMachineState> created = factory_->CreateMachineState(unit, *next->DefaultAbility());
        auto defaultState = std::dynamic_pointer_cast<DefaultAttackMachineState>(created);
        if (defaultState == nullptr) {
            throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                            std::string(created->MachineStateTypeName()),
                                                            "Battle.DefaultAttackMachineState"));
        }
        std::shared_ptr<DefaultAttackMachineState> previous = unit.DefaultAttackState;
        unit.DefaultAttackState = defaultState;
        if (previous) {
            UpdateState(*previous, *defaultState);
            replaced_.push_back(std::move(previous));
        }
    }
    for (const IAbility* ability : next->Abilities()) {
        // The default ability was dealt with above and does not belong in the special table.
        if (ability == nullptr || ability == next->DefaultAbility()) {
            continue;
        }
        AttackMachineState& current = abilityManager_->GetAbilityState(unit, ability);
        if (&current == &state) {
            continue;
        }
        const std::string key = AttackMachineStateFactory::GetStateKey(*ability);
        // Holds a share of the table's old entry, so SetItem below cannot destroy it while it is
        // still needed.
        std::shared_ptr<AttackMachineState> previous;
        unit.SpecialAttackStateMachines.TryGetValue(key, previous);
        std::shared_ptr<AttackMachineState> created = factory_->CreateMachineState(unit, *ability);
        // In place: the table keeps its order.
        unit.SpecialAttackStateMachines.SetItem(key, created);
        UpdateState(current, *created);
        if (previous) {
            replaced_.push_back(std::move(previous));
        }
    }
    // This shared pointer owns nothing: it only points at the configuration's row, which must
    // outlive the unit's use of it.
    unit.Stats = std::shared_ptr<const IUnitStats>(std::shared_ptr<const IUnitStats>(), next);
    abilityManager_->SetInitialCooldown(state, AttackMachineStateExtensions::GetCooldownDuration(state), false);
    // Published last, so listeners find the new stats and states in place.
    bus_->Publish(::BusEvents::Abilities::EventUnitBattleLevelUp(&unit));
}

// With 3 seconds of an 8 second cooldown left, the new state starts with 3, whatever its own full
// cooldown is. In phases other than cooldown and hold no time is carried over.
void LevelUpAbilityService::UpdateState(AttackMachineState& previous, AttackMachineState& next) {
    const AttackState phase = previous.State();
    if (phase == AttackState::CoolDown || phase == AttackState::Hold) {
        std::string id;
        F64 remaining = F64::Zero;
        if (previous.TimerEntries().TryGetValue(phase, id) && timerService_->TryGetRemaining(id, remaining) &&
            remaining > F64::Zero) {
            abilityManager_->SetInitialCooldown(next, remaining, false);
        }
    }
    next.IsInitialized = previous.IsInitialized;
    next.OnMachineStateUpdated(previous);
    // Reset comes last because the steps above still read the old state.
    previous.Reset();
}

}  // namespace Battle
