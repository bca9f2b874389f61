#pragma once
// Runs every unit's devour: a ring search for the healthiest enemy troop, an approach when
// it is out of reach, a swing that kills it outright, and the three-part eating.

#include "battle/combat/ISpecialAbilityService.h"
#include "math/F64.h"

namespace Battle {

class AbilityRestrictionService;
class BattleTimeManager;
class DevourMachineState;
class DevourSystem;
class HealthService;
class IAnimationService;
class IBattleServiceBus;

// Services by plain pointer, as the leap's.
class DevourService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

    // Switches the unit's leap to isEnable, dropping its target, and the devour to the
    // opposite; nothing without a leap.
    void SetEnableToadJump(bool isEnable, DevourMachineState& state);

    // Present, an active troop, and not carrying the search restriction.
    bool IsAcceptable(const DevourMachineState& state, const Unit* target) const;
    // Ground distance to the target's edge.
    static FixMath::F64 DistanceTo(const Unit& unit, const Unit& target);

private:
    bool IsFar(const DevourMachineState& state, const Unit& unit, const Unit& target) const;
    void Drop(DevourMachineState& state);
    void StartApproach(Unit& unit, DevourMachineState& state, Unit& target);
    void ApproachStep(Unit& unit, DevourMachineState& state, const Unit& target);
    void StartSwing(Unit& unit, DevourMachineState& state, Unit* target);
    void DevourStart(Unit& unit, DevourMachineState& state, Unit& target);
    void AttackEnd(Unit& unit, DevourMachineState& state);
    void DevourLoop(Unit& unit, DevourMachineState& state);
    void DevourEnd(Unit& unit, DevourMachineState& state);
    void End(Unit& unit, DevourMachineState& state);
    FixMath::F64 SwingProportion(Unit& unit) const;

    DevourSystem* system_ = nullptr;
    BattleTimeManager* time_ = nullptr;
    HealthService* healthService_ = nullptr;
    AbilityRestrictionService* restrictionService_ = nullptr;
    IAnimationService* animationService_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::DevourService, "Battle.DevourService")
