#pragma once
// Whether an attack state may act in this step: switched on, the unit not stunned, neither
// unit nor target under the ability's restrictions, then the ability's own criterion.

#include <memory>

#include "battle/kernel/Services.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
}

namespace Battle {

class AbilityRestrictionService;
class AttackMachineState;
class Unit;

class CriteriaChecker : public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;

    // The criterion is never evaluated for a switched-off state or a stunned unit.
    virtual bool CanBePerformed(const Unit& unit, const AttackMachineState& state) const;
    // A null restriction or unit never restricts.
    bool IsRestricted(const Unit* unit, const ::Model::Configs::AbilityRestrictionConfig* restriction) const;
    static bool IsLocked(const Unit& unit);

private:
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::CriteriaChecker, "Battle.CriteriaChecker")
