#pragma once
// Who summoned whom: a summoned unit's first recorded owner, until the unit is killed or the
// war ends.

#include <memory>

#include "battle/kernel/Services.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class EventUnitKilled;
class EventWarManagerWarEnded;
class IBattleServiceBus;
class Unit;

class SummonOwnersService : public virtual IServiceLocation {
public:
    SummonOwnersService() = default;
    SummonOwnersService(const SummonOwnersService&) = delete;
    SummonOwnersService& operator=(const SummonOwnersService&) = delete;
    ~SummonOwnersService() override;

    void Initialize(IServiceLocator& locator) override;

    // Keeps the owner recorded first.
    void AddSummonedUnit(Unit& unit, Unit& owner);
    // Null when the unit has no recorded owner.
    Unit* GetOwnerOfUnit(const Unit& unit) const;

    int32_t Count() const { return summonedUnits_.Count(); }

private:
    void OnUnitKilled(EventUnitKilled& e);
    void OnWarEnded(EventWarManagerWarEnded& e);

    Utils::OrderedCollections::OrderedDictionary<Unit*, Unit*> summonedUnits_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SummonOwnersService, "Battle.SummonOwnersService")
