#pragma once
// Boss fights: ranged units on their way back to their spots run at RunSpeed with their
// attacks off, until they have no move target any more.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/BaseSystem.h"
#include "math/F64.h"

namespace Battle {

class EventUnitCreated;
class EventUnitDisposed;
class EventUnitKilled;
class IBattleServiceBus;
class Unit;

class RangeUnitsKeepDistanceSystem : public BaseSystem {
public:
    static inline const FixMath::F64 RunSpeed = FixMath::F64(6);

    ~RangeUnitsKeepDistanceSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override;

    // Every non-melee unit runs with its attacks off.
    virtual void Activate();
    // Every running unit gets its speed and attacks back.
    virtual void ResetUnits();

    void OnUnitCreated(const EventUnitCreated& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnUnitKilled(const EventUnitKilled& event);

protected:
    void Update() override;

private:
    static void RestoreUnit(Unit& unit);
    void Forget(Unit* unit);

    std::vector<Unit*> units_;
    std::vector<Unit*> movingUnits_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RangeUnitsKeepDistanceSystem, "Battle.RangeUnitsKeepDistanceSystem")
