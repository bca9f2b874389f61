#pragma once
// The running side of a talent kind: performed once by its hero, the talent applies its batch
// to the battlefield's units, offers every unit created later, takes its effect off all units
// when its hero dies and follows mind control. Battle set-up and war end forget the running
// talents and leave their effects on the units.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "battle/combat/StateMachineService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Services.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/TalentAbilityMachineStates.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/EffectService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitBatcher.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

template <class T>
class TalentAbilityService : public PassiveAbilityService<T>, public virtual IServiceLocation {
public:
    // Subscribes created, killed, setup, war ended, mind control, in this order; subclasses
    // resolve their own services first and then call this.
    void Initialize(IServiceLocator& locator) override {
        battlefieldOwner_ = locator.GetInstance<BattlefieldOwner>();
        effectService_ = locator.GetInstance<EffectService>();
        unitBatcher_ = locator.GetInstance<UnitBatcher>();
        bus_ = locator.GetInstance<IBattleServiceBus>();
        bus_->template Subscribe<EventUnitCreated>(this, &TalentAbilityService::OnUnitCreated);
        bus_->template Subscribe<EventUnitKilled>(this, &TalentAbilityService::OnUnitKilled);
        bus_->template Subscribe<EventBattleSetup>(this, &TalentAbilityService::OnBattleSetup);
        bus_->template Subscribe<EventWarManagerWarEnded>(this, &TalentAbilityService::OnWarEnded);
        bus_->template Subscribe<EventUnitStatusMindControl>(this, &TalentAbilityService::OnUnitMindControl);
    }

    // The running talents, in order of application.
    const std::vector<std::shared_ptr<T>>& CurrentBattleStates() const { return currentBattleStates_; }

    void TryApplyAllToSingleUnit(Unit& unit) {
        for (size_t i = 0; i < currentBattleStates_.size(); ++i) {
            T& state = *currentBattleStates_[i];
            unitBatcher_->TryApplyToSingleUnit(unit, *state.BatchParamsWithUnits);
        }
    }

    void TryRemoveAllFromSingleUnit(Unit& unit) {
        for (size_t i = 0; i < currentBattleStates_.size(); ++i) {
            T& state = *currentBattleStates_[i];
            if (state.BatchParamsWithUnits->Contains(unit)) {
                TryRemoveAbilityFromUnit(unit, state);
            }
        }
    }

    void Clear() { currentBattleStates_.clear(); }

protected:
    void ApplyAbility(T& state) override {
        // The batch first: a row that fails its checks leaves nothing half registered.
        UnitBatchParams batchParams = GetBatchParams(state);
        currentBattleStates_.push_back(Hold(state));
        state.BatchParamsWithUnits.emplace(std::move(batchParams));
        if (Battlefield* battlefield = battlefieldOwner_->CurrentBattlefield()) {
            unitBatcher_->Apply(battlefield->Units, *state.BatchParamsWithUnits);
        }
        Unit& hero = state.Owner();
        if (const auto* info = state.Ability().AbilityInfoIdRef()) {
            if (const auto* effect = info->SourceEffectIdRef()) {
                effectService_->ApplyEffect(&hero, &hero, effect);
            }
        }
    }

    // The batch's action runs the subclass's ApplyAbilityToUnit for the unit and the state.
    virtual UnitBatchParams GetBatchParams(T& state) = 0;
    // Drops the unit from the state's applied list, then takes the talent's effect off it.
    virtual void TryRemoveAbilityFromUnit(Unit& unit, T& state) = 0;

    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<UnitBatcher> unitBatcher_;

private:
    // Shares the unit's own ownership of its state, so a state the unit drops stays valid here.
    static std::shared_ptr<T> Hold(T& state) {
        for (const auto& [key, held] : state.Owner().SpecialAttackStateMachines) {
            if (held.get() == &state) {
                return std::shared_ptr<T>(held, &state);
            }
        }
        return std::shared_ptr<T>(std::shared_ptr<T>(), &state);
    }

    void OnUnitCreated(EventUnitCreated& event) {
        if (event.Unit != nullptr) {
            TryApplyAllToSingleUnit(*event.Unit);
        }
    }

    // The hero's first running talent comes off every unit, the last applied first.
    void OnUnitKilled(EventUnitKilled& event) {
        const auto found = std::find_if(currentBattleStates_.begin(), currentBattleStates_.end(),
                                        [&](const std::shared_ptr<T>& s) { return &s->Owner() == event.Unit; });
        if (found == currentBattleStates_.end()) {
            return;
        }
        const std::shared_ptr<T> state = *found;
        const std::vector<Unit*> applied = state->BatchParamsWithUnits->AppliedUnits;
        for (auto unit = applied.rbegin(); unit != applied.rend(); ++unit) {
            TryRemoveAbilityFromUnit(**unit, *state);
        }
        const auto running = std::find(currentBattleStates_.begin(), currentBattleStates_.end(), state);
        if (running != currentBattleStates_.end()) {
            currentBattleStates_.erase(running);
        }
    }

    void OnBattleSetup(EventBattleSetup& /*event*/) { Clear(); }
    void OnWarEnded(EventWarManagerWarEnded& /*event*/) { Clear(); }

    void OnUnitMindControl(EventUnitStatusMindControl& event) {
        if (event.Target == nullptr) {
            return;
        }
        if (event.IsActive) {
            TryRemoveAllFromSingleUnit(*event.Target);
        } else {
            TryApplyAllToSingleUnit(*event.Target);
        }
    }

    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
    std::shared_ptr<EffectService> effectService_;
    std::vector<std::shared_ptr<T>> currentBattleStates_;
};

}  // namespace Battle
