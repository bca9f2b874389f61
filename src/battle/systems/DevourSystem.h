#pragma once
// Picks each devouring unit's target from its ring search: the healthiest acceptable
// candidate, troops first while the side has any; the boss in a boss fight without minion
// targeting. No random draw.

#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/RingTargetSearchSystem.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
}

namespace Battle {

class AbilityRestrictionService;
class IBattleService;
class TargetingSystemTargetMinions;

class DevourSystem : public RingTargetSearchSystem {
public:
    DevourSystem() : RingTargetSearchSystem(false) {}

    void Initialize(IServiceLocator& locator) override;
    std::string_view GetSystemTypeName() const override { return "Battle.DevourSystem"; }

    // Null when no candidate is acceptable.
    Unit* ChooseTarget(const std::vector<int32_t>* candidates,
                       const ::Model::Configs::AbilityRestrictionConfig* restriction, CharacterGroup targetGroup);

protected:
    void ApplyResult(AttackMachineState& state, const std::vector<int32_t>* candidates) override;

private:
    Unit* Healthiest(const std::vector<int32_t>& candidates,
                     const ::Model::Configs::AbilityRestrictionConfig* restriction, bool troopsOnly) const;

    std::shared_ptr<AbilityRestrictionService> restrictionService_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<TargetingSystemTargetMinions> minionTargeting_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::DevourSystem, "Battle.DevourSystem")
