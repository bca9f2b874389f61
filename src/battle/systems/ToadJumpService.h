#pragma once
// Runs every unit's leap: a ring search for a random enemy, then a fixed timeline of take-off,
// flight, landing hit with a stun, and the hand-over to the unit's devour.

#include "battle/combat/ISpecialAbilityService.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleTimeManager;
class EffectService;
class IAnimationService;
class IBattleServiceBus;
class NavigationSystem;
class SimpleSequenceService;
class ToadJumpMachineState;
class ToadJumpSystem;
class UnitAreaOfEffectSystem;

// It keeps the locator's services by plain pointer: the special-attack updater holds it, and
// the battlefield service holds that updater.
class ToadJumpService : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    // Battle seconds from the take-off.
    static constexpr FixMath::F64 StartDelay = FixMath::F64::Ratio1000(802);
    static constexpr FixMath::F64 DevourDelay = FixMath::F64::Ratio10(5);
    static constexpr FixMath::F64 AnimationDelay = FixMath::F64::Ratio1000(371);
    static constexpr FixMath::F64 AttackDelay = FixMath::F64::Ratio10(1);
    // How far short of the target's edge the unit lands.
    static constexpr FixMath::F64 LandingOffset = FixMath::F64::Ratio10(16);
    static constexpr int32_t MaxJumpRange = 999;

    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

    // Switches the unit's devour to isEnable and the leap to the opposite; nothing without a
    // devour.
    void SetEnableDevour(bool isEnable, ToadJumpMachineState& state);
    // Undoes a jump under way and drops its timeline; from the state's reset only.
    void Stop(ToadJumpMachineState& state);

    // Where the jump aims: the target, or for a boss the unit's assigned approach point, else
    // the unit itself.
    static FixMath::F64Vec3 GetTargetPosition(const Unit& unit, const Unit* target);
    // Short of the target's edge on the line from the unit; a boss target's position itself.
    static FixMath::F64Vec3 GetFinalPosition(const Unit& unit, const Unit& target, FixMath::F64Vec3 targetPosition);

private:
    UnitActionResult GiveUp(ToadJumpMachineState& state);
    void StartJump(Unit& unit, ToadJumpMachineState& state, FixMath::F64Vec3 finalPosition);
    void Fly(Unit& unit, ToadJumpMachineState& state, FixMath::F64 value);
    void LandingHit(Unit& unit, ToadJumpMachineState& state);
    void EndJump(Unit& unit, ToadJumpMachineState& state);
    void UndoJump(Unit& unit, ToadJumpMachineState& state);
    void HandOver(ToadJumpMachineState& state);

    ToadJumpSystem* system_ = nullptr;
    SimpleSequenceService* sequences_ = nullptr;
    UnitAreaOfEffectSystem* areaSystem_ = nullptr;
    NavigationSystem* navigationSystem_ = nullptr;
    EffectService* effectService_ = nullptr;
    IAnimationService* animationService_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::ToadJumpService, "Battle.ToadJumpService")
