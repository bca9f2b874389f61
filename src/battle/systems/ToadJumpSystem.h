#pragma once
// Picks each leaping unit's target from its ring search: the boss in a boss fight without
// minion targeting, else one random draw among the acceptable candidates.

#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/RingTargetSearchSystem.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
}

namespace Battle {

class AbilityRestrictionService;
class BattleRandom;
class IBattleService;
class TargetingSystemTargetMinions;

class ToadJumpSystem : public RingTargetSearchSystem {
public:
    ToadJumpSystem() : RingTargetSearchSystem(true) {}

    void Initialize(IServiceLocator& locator) override;
    std::string_view GetSystemTypeName() const override { return "Battle.ToadJumpSystem"; }

    // Null when no candidate is acceptable.
    Unit* ChooseTarget(const std::vector<int32_t>* candidates,
                       const ::Model::Configs::AbilityRestrictionConfig* restriction, CharacterGroup targetGroup);

protected:
    void ApplyResult(AttackMachineState& state, const std::vector<int32_t>* candidates) override;

private:
    std::shared_ptr<AbilityRestrictionService> restrictionService_;
    std::shared_ptr<BattleRandom> random_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<TargetingSystemTargetMinions> minionTargeting_;
    std::vector<Unit*> picks_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ToadJumpSystem, "Battle.ToadJumpSystem")
