#pragma once
// Changes a unit's stat counters and tells the bus, with the value before and after. Every
// call publishes, also one that adds 0.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/Services.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"

namespace Battle {

class StatService : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override { serviceBus_ = locator.GetInstance<IBattleServiceBus>(); }

    // Source may be null.
    void AddStat(Unit& unit, Unit* source, const std::string& statId, int32_t addValue) {
        Change(unit, source, statId, addValue);
    }

    void RemoveStat(Unit& unit, Unit* source, const std::string& statId, int32_t addValue) {
        Change(unit, source, statId, static_cast<int32_t>(0u - static_cast<uint32_t>(addValue)));
    }

private:
    void Change(Unit& unit, Unit* source, const std::string& statId, int32_t delta) {
        const int32_t previous = unit.StatContainer.GetStatValue(statId);
        unit.StatContainer.ChangeStat(statId, delta);
        serviceBus_->Publish(EventStatChanged(&unit, source, statId, previous, unit.StatContainer.GetStatValue(statId)));
    }

    std::shared_ptr<IBattleServiceBus> serviceBus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::StatService, "Battle.StatService")
