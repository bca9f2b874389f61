#pragma once
// Runs every unit's piercing move: a series of short eased blinks, each towards where the
// target stood when the series began but turned aside at random, laying poison at every step;
// then the walk back into the battlefield, if needed, and the cooldown.

#include "battle/combat/ISpecialAbilityService.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleRandom;
class BattleTimeManager;
class BattleTimerService;
class IAnimationService;
class LocationWrap;
class PiercingMoveMachineState;
class UnitPiercingMoveSystem;

// It keeps the locator's services by plain pointer: the special-attack updater holds it, and
// the battlefield service holds that updater.
class PiercingMoveService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    // A blink is reached below this squared distance to its end.
    static constexpr FixMath::F64 CloseTargetSqDistance = FixMath::F64::One;
    // The unit moves only once it faces its blink within this many degrees.
    static constexpr int32_t MaxMoveAngle = 5;

    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    void StartSeries(Unit& unit, PiercingMoveMachineState& state);
    void EndSeries(Unit& unit, PiercingMoveMachineState& state);
    void StartBlink(Unit& unit, PiercingMoveMachineState& state);
    FixMath::F64Vec3 BlinkPoint(Unit& unit, PiercingMoveMachineState& state);
    void BlinkSteps(Unit& unit, PiercingMoveMachineState& state);
    void BlinkStep(Unit& unit, PiercingMoveMachineState& state);
    void Turn(Unit& unit, FixMath::F64Quat look) const;
    void StartCooldown(PiercingMoveMachineState& state);
    static bool IsImmortalWhenActive(const PiercingMoveMachineState& state);

    BattleRandom* random_ = nullptr;
    BattleTimeManager* time_ = nullptr;
    BattleTimerService* timers_ = nullptr;
    IAnimationService* animationService_ = nullptr;
    LocationWrap* location_ = nullptr;
    UnitPiercingMoveSystem* poisonSystem_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PiercingMoveService, "Battle.PiercingMoveService")
