#pragma once
// Damage and heals of units. A shell for now: the area systems hand it their hits; the unit
// combat core decides what a hit does.

#include "battle/core/Services.h"
#include "battle/units/Damage.h"

namespace Battle {

class HealthService : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}

    virtual void Damage(const Battle::Damage& damage) { (void)damage; }
    virtual void Heal(const Battle::Heal& heal) { (void)heal; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::HealthService, "Battle.HealthService")
