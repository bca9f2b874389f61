#pragma once
// The poison puddles ultimate: one swing whose hit throws area projectiles at the location's
// puddle spots, each flying 0.6 s; where one lands it leaves a poison puddle.

#include <memory>
#include <string_view>

#include "battle/combat/PoisonPuddlesMachineState.h"
#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class LocationWrap;
class RangeAttackService;

class PoisonPuddlesStateMachine : public SingleHitUltaAttackStateMachine<PoisonPuddlesMachineState> {
public:
    static constexpr std::string_view RangePivotKey = "rangeAoe";
    // Every flight lasts this long, whatever the distance.
    static inline const FixMath::F64 FlightTime = FixMath::F64::Ratio10(6);

    void Initialize(IServiceLocator& locator) override;
    CharacterAnimationType GetAttackAnimation(const PoisonPuddlesMachineState& state) const override {
        return state.AnimationType();
    }
    void ShootProjectile(FixMath::F64Vec3 targetPos, PoisonPuddlesMachineState& state);

protected:
    // No target needed: the spots are the location's.
    bool CanPerformAttack(PoisonPuddlesMachineState& /*state*/) override { return true; }
    void PerformAttack(PoisonPuddlesMachineState& state) override;

private:
    std::shared_ptr<RangeAttackService> rangeAttackService_;
    std::shared_ptr<LocationWrap> locationWrap_;
};

// Done while the state swings, else Skipped.
class PoisonPuddlesService : public StateMachineService<PoisonPuddlesMachineState, PoisonPuddlesStateMachine> {};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PoisonPuddlesStateMachine, "Battle.PoisonPuddlesStateMachine")
EMBER_TYPE_NAME(Battle::PoisonPuddlesService, "Battle.PoisonPuddlesService")
