/*
 * Maps each summoned unit to its summoner by pointer. AddSummonedUnit fills the map and two bus
 * events empty it: a kill drops one entry, the end of the war drops all. Initialize subscribes
 * both handlers and the destructor removes them.
 */
#include "battle/combat/SummonOwnersService.h"

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"

namespace Battle {

SummonOwnersService::~SummonOwnersService() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitKilled>(this, &SummonOwnersService::OnUnitKilled);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &SummonOwnersService::OnWarEnded);
    }
}

void SummonOwnersService::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitKilled>(this, &SummonOwnersService::OnUnitKilled);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &SummonOwnersService::OnWarEnded);
}

void SummonOwnersService::AddSummonedUnit(Unit& unit, Unit& owner) {
    if (!summonedUnits_.ContainsKey(&unit)) {
        summonedUnits_.Add(&unit, &owner);
    }
}

Unit* SummonOwnersService::GetOwnerOfUnit(const Unit& unit) const {
    Unit* owner = nullptr;
    // The result needs no check, as a unit without an entry leaves the null set above.
    summonedUnits_.TryGetValue(const_cast<Unit*>(&unit), owner);
    return owner;
}

void SummonOwnersService::OnUnitKilled(EventUnitKilled& e) {
    // Only the killed unit's own entry goes; units it had summoned keep it as their owner.
    if (e.Unit != nullptr) {
        summonedUnits_.Remove(e.Unit);
    }
}

void SummonOwnersService::OnWarEnded(EventWarManagerWarEnded& /*e*/) { summonedUnits_.Clear(); }

}  // namespace Battle
