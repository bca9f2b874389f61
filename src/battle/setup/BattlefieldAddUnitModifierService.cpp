/*
 * Records each applied state and replays the record on units that arrive or change sides.
 * ApplyAbility gives the state a batch and runs it over the units present; the created and mind
 * control handlers then run the whole list for one unit. Battle setup and the war's end empty the
 * list, so one battle's states do not carry over into the next.
 */
#include "battle/setup/BattlefieldAddUnitModifierService.h"

#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/ModifierService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitBatcher.h"

namespace Battle {

void BattlefieldAddUnitModifierService::Initialize(IServiceLocator& locator) {
    unitBatcher_ = locator.GetInstance<UnitBatcher>();
    modifierService_ = locator.GetInstance<ModifierService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &BattlefieldAddUnitModifierService::OnUnitCreated);
    bus_->Subscribe<EventBattleSetup>(this, &BattlefieldAddUnitModifierService::OnBattleSetup);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &BattlefieldAddUnitModifierService::OnWarEnded);
    bus_->Subscribe<EventUnitStatusMindControl>(this, &BattlefieldAddUnitModifierService::OnUnitMindControl);
}

void BattlefieldAddUnitModifierService::ApplyAbility(Battlefield& currentBattlefield,
                                                     const std::shared_ptr<BattlefieldAddUnitModifierState>& state) {
    // States without values stay out of the list, which lets the loops below dereference Modifiers
    // and the batch unchecked.
    if (!state->Modifiers || state->Modifiers->Count() == 0) {
        return;
    }
    currentBattleStates_.push_back(state);
    // The batch lives in the state, so it never outlives the state it points back to.
    BattlefieldAddUnitModifierState* self = state.get();
    // The lambda holds a bare pointer, because a shared one stored inside the state's own batch
    // would keep the state alive forever. The key filter points into the state too; null stands
    // for no filter.
    state->BatchParamsWithUnits.emplace(UnitBatchParams(
        CharacterGroup::Player, state->UnitGroupSide, state->UnitIds ? &*state->UnitIds : nullptr,
        [this, self](Unit& unit) { AddModifierToUnit(unit, *self); }, false, nullptr));
    unitBatcher_->Apply(currentBattlefield.Units, *state->BatchParamsWithUnits);
}

void BattlefieldAddUnitModifierService::AddModifierToUnit(Unit& unit, const BattlefieldAddUnitModifierState& state) {
    for (const auto& [key, modifier] : *state.Modifiers) {
        modifierService_->AddModifier(unit, key, modifier);
    }
}

void BattlefieldAddUnitModifierService::TryApplyAllToSingleUnit(Unit& unit) {
    for (size_t i = 0; i < currentBattleStates_.size(); ++i) {
        const auto& state = currentBattleStates_[i];
        // Whether the unit qualifies is the batcher's decision, so this can be called for any
        // unit.
        unitBatcher_->TryApplyToSingleUnit(unit, *state->BatchParamsWithUnits);
    }
}

void BattlefieldAddUnitModifierService::TryRemoveAllFromSingleUnit(Unit& unit) {
    for (size_t i = 0; i < currentBattleStates_.size(); ++i) {
        const auto& state = currentBattleStates_[i];
        // Batch entry and modifiers go together, so the two still agree when the unit is tried
        // again.
        state->BatchParamsWithUnits->Remove(unit);
        for (const auto& [key, modifier] : *state->Modifiers) {
            // Uses the same key and type that AddModifierToUnit added with.
            modifierService_->RemoveModifier(unit, modifier.Type, key);
        }
    }
}

void BattlefieldAddUnitModifierService::OnUnitCreated(EventUnitCreated& event) {
    if (event.Unit != nullptr) {
        TryApplyAllToSingleUnit(*event.Unit);
    }
}

// BattleService announces setup after creating the armies, while a state is recorded only once it
// is performed, so this clears what earlier battles left.
void BattlefieldAddUnitModifierService::OnBattleSetup(EventBattleSetup& /*event*/) { Clear(); }

void BattlefieldAddUnitModifierService::OnWarEnded(EventWarManagerWarEnded& /*event*/) { Clear(); }

void BattlefieldAddUnitModifierService::OnUnitMindControl(EventUnitStatusMindControl& event) {
    if (event.Target == nullptr) {
        return;
    }
    // Either way: the unit ends with exactly what its current side and key qualify for.
    TryRemoveAllFromSingleUnit(*event.Target);
    // Must follow the removal; in the other order the removal would strip the modifiers just
    // added.
    TryApplyAllToSingleUnit(*event.Target);
}

}  // namespace Battle
