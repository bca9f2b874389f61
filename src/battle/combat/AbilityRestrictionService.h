#pragma once
// Whether a unit is under an ability restriction: some stat the restriction lists is present.

#include "battle/kernel/Services.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityRestrictionConfig.h"

namespace Battle {

class AbilityRestrictionService : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}

    // False for a null unit or restriction; the stats are tested in list order.
    virtual bool HasRestriction(const Unit* unit, const ::Model::Configs::AbilityRestrictionConfig* restriction) const {
        if (unit == nullptr || restriction == nullptr) {
            return false;
        }
        for (const auto* stat : restriction->Stats()) {
            if (stat->StatId() && unit->StatContainer.GetStatValue(*stat->StatId()) > 0) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AbilityRestrictionService, "Battle.AbilityRestrictionService")
