#pragma once
// Runs the poison debuff puddles volley: target search, the attack swing, then per target a
// turn towards it, a throw and the wait for the throw's end, and the closing animation.

#include <memory>
#include <string_view>
#include <vector>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/kernel/Services.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleTimerService;
class IAnimationService;
class IMoveService;
class PoisonDebuffPuddlesStateMachine;
class PoisonDebuffPuddlesTargeterSystem;
class RangeAttackService;
class SequenceEntryLerpValue;
class SimpleSequenceService;

class PoisonDebuffPuddlesService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    static constexpr std::string_view RangePivotKey = "rangeUlta";
    // Degrees: a target this close to straight ahead is shot without turning.
    static inline const FixMath::F64 MaxAngleToShoot = FixMath::F64::Ratio10(1);

    void Initialize(IServiceLocator& locator) override;
    // One phase step; Done while the volley runs.
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    void TryStartShoot(PoisonDebuffPuddlesMachineState& state);
    void RotateToTarget(PoisonDebuffPuddlesMachineState& state, FixMath::F64Vec3 targetPosition,
                        FixMath::F64 angle, FixMath::F64 speed);
    void StartShoot(PoisonDebuffPuddlesMachineState& state);
    void OnShoot(PoisonDebuffPuddlesMachineState& state, int32_t index);
    void OnShootFinish(PoisonDebuffPuddlesMachineState& state);
    void End(PoisonDebuffPuddlesMachineState& state);
    void OnEndAnimationFinish(PoisonDebuffPuddlesMachineState& state);

    std::shared_ptr<PoisonDebuffPuddlesStateMachine> poisonDebuffPuddlesStateMachine_;
    std::shared_ptr<IAnimationService> animationService_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<RangeAttackService> rangeAttackService_;
    // Not owned: the targeter holds the battle service, which reaches this service.
    PoisonDebuffPuddlesTargeterSystem* poisonDebuffPuddlesTargeterSystem_ = nullptr;
    std::shared_ptr<IMoveService> moveService_;
    std::shared_ptr<SimpleSequenceService> simpleSequenceService_;
    // A turn's sequence entry and ends, taken again once no sequence holds the entry, so a
    // turn allocates nothing once as many have run at once as ever will.
    struct Turn {
        std::shared_ptr<SequenceEntryLerpValue> Entry;
        Unit* Owner = nullptr;
        FixMath::F64Quat From;
        FixMath::F64Quat To;
    };
    std::vector<std::unique_ptr<Turn>> turns_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PoisonDebuffPuddlesService, "Battle.PoisonDebuffPuddlesService")
