#pragma once
// Puts a battlefield add-unit-modifier state's modifiers on every qualifying unit, those present
// at the first step and every unit created later, and keeps them right through mind control.

#include <memory>
#include <vector>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Services.h"
#include "battle/setup/IBattlefieldAbilityService.h"

namespace Battle {

class EventBattleSetup;
class EventUnitCreated;
class EventUnitStatusMindControl;
class EventWarManagerWarEnded;
class ModifierService;
class Unit;
class UnitBatcher;

class BattlefieldAddUnitModifierService : public PassiveBattlefieldAbilityService<BattlefieldAddUnitModifierState>,
                                          public virtual IServiceLocation {
public:
    // Subscribes created, setup, war ended, mind control, in this order.
    void Initialize(IServiceLocator& locator) override;

    // The applied states, in order of application.
    const std::vector<std::shared_ptr<BattlefieldAddUnitModifierState>>& CurrentBattleStates() const {
        return currentBattleStates_;
    }

protected:
    // Always the player's side as applier, so "ally" means the player's units whichever side
    // the ability came with; bosses never qualify. A state without values does nothing.
    void ApplyAbility(Battlefield& currentBattlefield,
                      const std::shared_ptr<BattlefieldAddUnitModifierState>& state) override;

private:
    // Every unit gets the state's own modifier values, in the map's order.
    void AddModifierToUnit(Unit& unit, const BattlefieldAddUnitModifierState& state);
    void TryApplyAllToSingleUnit(Unit& unit);
    // Drops the unit from every batch, recorded or not, then removes every key of the state
    // (an event only for keys the unit holds).
    void TryRemoveAllFromSingleUnit(Unit& unit);
    void Clear() { currentBattleStates_.clear(); }

    void OnUnitCreated(EventUnitCreated& event);
    void OnBattleSetup(EventBattleSetup& event);
    void OnWarEnded(EventWarManagerWarEnded& event);
    void OnUnitMindControl(EventUnitStatusMindControl& event);

    std::shared_ptr<UnitBatcher> unitBatcher_;
    std::shared_ptr<ModifierService> modifierService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::vector<std::shared_ptr<BattlefieldAddUnitModifierState>> currentBattleStates_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattlefieldAddUnitModifierService, "Battle.BattlefieldAddUnitModifierService")
