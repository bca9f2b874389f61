#pragma once
// The services of the three talent kinds.

#include <memory>

#include "battle/setup/TalentAbilityService.h"

namespace Battle {

class AbilityManager;
class EventStatChanged;
class ModifierService;

// Adds the config's unit parameter modifier to each selected unit.
class AddUnitModifierAbilityService : public TalentAbilityService<AddUnitModifierMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    UnitBatchParams GetBatchParams(AddUnitModifierMachineState& state) override;
    void TryRemoveAbilityFromUnit(Unit& unit, AddUnitModifierMachineState& state) override;

private:
    void ApplyAbilityToUnit(Unit& unit, AddUnitModifierMachineState& state);

    std::shared_ptr<ModifierService> modifierService_;
};

// Adds the config's ability to each selected unit.
class AddUnitAbilityService : public TalentAbilityService<AddUnitAbilityMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    UnitBatchParams GetBatchParams(AddUnitAbilityMachineState& state) override;
    void TryRemoveAbilityFromUnit(Unit& unit, AddUnitAbilityMachineState& state) override;

private:
    void ApplyAbilityToUnit(Unit& unit, AddUnitAbilityMachineState& state);

    std::shared_ptr<AbilityManager> abilityManager_;
};

// Adds a modifier scaled by the unit's count of a stat while the stat is present. Subscribes
// OnStatChanged to EventStatChanged in its own Initialize, right after the base's five
// subscriptions: the order of EventStatChanged subscribers is observable.
class AddUnitModifierOnStatAbilityService : public TalentAbilityService<AddUnitModifierOnStatMachineState> {
public:
    void Initialize(IServiceLocator& locator) override;

protected:
    // The unit set is optional here, and units under the ability's target restriction are skipped.
    UnitBatchParams GetBatchParams(AddUnitModifierOnStatMachineState& state) override;
    void TryRemoveAbilityFromUnit(Unit& unit, AddUnitModifierOnStatMachineState& state) override;

private:
    // Every step publishes its modifier events: remove, add the plain values, then either
    // remove again and forget the unit (count below 1) or set 1 - value x count per key.
    void ApplyAbilityToUnit(Unit& unit, AddUnitModifierOnStatMachineState& state);
    void OnStatChanged(EventStatChanged& event);

    std::shared_ptr<ModifierService> modifierService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AddUnitModifierAbilityService, "Battle.AddUnitModifierAbilityService")
EMBER_TYPE_NAME(Battle::AddUnitAbilityService, "Battle.AddUnitAbilityService")
EMBER_TYPE_NAME(Battle::AddUnitModifierOnStatAbilityService, "Battle.AddUnitModifierOnStatAbilityService")
