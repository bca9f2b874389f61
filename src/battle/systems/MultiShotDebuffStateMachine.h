#pragma once
// The multi-shot debuff volley: one swing, at whose end a projectile flies at each troop the
// multi-shot system chose, and those troops leave every shooter's choice.

#include <string_view>
#include <vector>

#include "battle/combat/MultiShotDebuffMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"

namespace Battle {

class DefaultShootProjectileHelper;
class IBattleServiceBus;
class UnitMultiShotDebuffSystem;

class MultiShotDebuffStateMachine : public SingleHitAttackStateMachine<MultiShotDebuffMachineState> {
public:
    static constexpr std::string_view RangePivotKey = "rangeUlta";

    void Initialize(IServiceLocator& locator) override;

protected:
    void PerformAttack(MultiShotDebuffMachineState& state) override;

private:
    // Not owned: the battle's locator holds them.
    UnitMultiShotDebuffSystem* unitMultiShotDebuffSystem_ = nullptr;
    IBattleServiceBus* busPublisher_ = nullptr;
    DefaultShootProjectileHelper* helperShoot_ = nullptr;
    // The targets of the volley being shot, kept for the next one; a volley shot from a shot's
    // listener takes a list of its own.
    std::vector<Unit*> volley_;
    bool shooting_ = false;
};

// Done while the volley swings and while it holds after it, else Skipped.
class MultiShotDebuffService final
    : public StateMachineService<MultiShotDebuffMachineState, MultiShotDebuffStateMachine> {
public:
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override {
        const UnitActionResult result = StateMachineService::Perform(unit, state);
        return state.State() == AttackState::Hold ? UnitActionResult::Done : result;
    }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MultiShotDebuffStateMachine, "Battle.MultiShotDebuffStateMachine")
EMBER_TYPE_NAME(Battle::MultiShotDebuffService, "Battle.MultiShotDebuffService")
