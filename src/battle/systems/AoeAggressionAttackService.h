#pragma once
// The taunt swing: starts the pulses, one every half second of battle time, that the area
// system carries out around the taunter.

#include <memory>

#include "battle/combat/BaseAttackService.h"
#include "math/F64.h"

namespace Battle {

class AbilityManager;
class AoeAggressionMachineState;
class BattleTimerService;
class UnitAoeAggressionSystem;

class AoeAggressionAttackService : public BaseAttackService {
public:
    static const FixMath::F64 TickPeriod;

    void Initialize(IServiceLocator& locator) override;
    void PerformAttack(DefaultAttackParameters& parameters) override;
    // One pulse around the taunter where it stands now.
    void Hit(AoeAggressionMachineState& state);

private:
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<BattleTimerService> centralizedTimerService_;
    std::shared_ptr<UnitAoeAggressionSystem> unitAoeAggressionSystem_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AoeAggressionAttackService, "Battle.AoeAggressionAttackService")
