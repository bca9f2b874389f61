#pragma once
// Runs every unit's power jump: a ring search for a random enemy, then a timeline scaled to
// the flight (take-off pause, flight, landing hit, pause, end).

#include <string_view>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/PowerJumpMachineState.h"
#include "math/F64.h"

namespace Battle {

class IAnimationService;
class IBattleServiceBus;
class IMoveService;
class SimpleSequenceService;
class UnitAreaOfEffectSystem;
class UnitPowerJumpSystem;

// It keeps the locator's services by plain pointer: the special-attack updater holds it, and
// the battlefield service holds that updater.
class PowerJumpService : public virtual ISpecialAbilityService,
                         public virtual IServiceLocation,
                         public IPowerJumpStopper {
public:
    // Shares of the flight time.
    static constexpr FixMath::F64 DelayBeforeJumpPercent = FixMath::F64::Ratio100(15);
    static constexpr FixMath::F64 EndOffsetTimePercent = FixMath::F64::Ratio100(45);
    static constexpr FixMath::F64 WaitEndTimePercent = FixMath::F64::Ratio100(44);
    static constexpr FixMath::F64 AttackTimePercent = FixMath::F64::Ratio100(57);
    // How far along the line to the target the unit lands.
    static constexpr FixMath::F64 LandingShare = FixMath::F64::Ratio10(9);
    static constexpr std::string_view PowerJumpVFXTemplateKey = "PowerJumpService";

    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;
    // Ends or cancels a jump under way; nothing otherwise.
    void Stop(PowerJumpMachineState& state) override;

private:
    void StartJump(Unit& unit, PowerJumpMachineState& state);
    void LandingHit(Unit& unit, PowerJumpMachineState& state);
    void EndJump(Unit& unit, PowerJumpMachineState& state);

    UnitPowerJumpSystem* system_ = nullptr;
    SimpleSequenceService* sequences_ = nullptr;
    UnitAreaOfEffectSystem* areaSystem_ = nullptr;
    IMoveService* moveService_ = nullptr;
    IAnimationService* animationService_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PowerJumpService, "Battle.PowerJumpService")
