#pragma once
// What the boss fight's run-away and pull orders share: the units an order can reach, the
// restricted units that take it only once their special attack has ended, and the unit and war
// events that keep both lists. Each order says which units it follows and what it does to one.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/kernel/BaseSystem.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
}

namespace Battle {

class AbilityRestrictionService;
class AttackMachineState;
class EventUnitCreated;
class EventUnitDisposed;
class EventWarManagerWarEnded;
class IBattleServiceBus;
class RangeUnitsKeepDistanceSystem;
class Unit;
class UnitMoveToBossSystem;

class BaseUnitNavigationSystem : public BaseSystem {
public:
    ~BaseUnitNavigationSystem() override;

    // Takes the bus and subscribes. A subclass resolves its services, the three shared ones
    // below included, before calling this, in its own order: the first resolution of a service
    // initialises it.
    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;

    void OnUnitCreated(const EventUnitCreated& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);

protected:
    // Whether a created unit is one the order can reach.
    virtual bool Follows(const Unit& unit) const = 0;
    // Whether the order, when given, reaches this unit at all.
    virtual bool TakesOrder(const Unit& /*unit*/) const { return true; }
    // Gives the order to one unit, at once or when its special attack has ended.
    virtual void OrderUnit(Unit& unit) = 0;
    // What the war's end resets besides the two lists.
    virtual void OnWarEnd() {}

    const std::vector<Unit*>& Units() const { return units_; }

    // Hands the units back from the boss-fight steering systems before an order takes them.
    void ResetBossSteering();
    // Orders every followed unit that takes the order; a unit the restriction holds that is in
    // the middle of a special attack waits for that attack to end.
    void OrderUnits(const ::Model::Configs::AbilityRestrictionConfig* restriction);
    // Orders the waiting units whose special attack has ended, the last to wait first.
    void OrderWaitingUnits();
    void DropWaitingStatesOf(const Unit& unit);
    void ClearWaitingStates() { waitingStates_.clear(); }

    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    std::shared_ptr<RangeUnitsKeepDistanceSystem> rangeUnitsKeepDistanceSystem_;
    std::shared_ptr<UnitMoveToBossSystem> unitMoveToBossSystem_;
    std::shared_ptr<IBattleServiceBus> bus_;

private:
    std::vector<Unit*> units_;
    std::vector<AttackMachineState*> waitingStates_;
};

}  // namespace Battle
