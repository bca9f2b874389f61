#pragma once
// Runs every unit's power jump: a ring search for a random enemy, then a timeline scaled to
// the flight (take-off pause, flight, landing hit, pause, end).

#include <array>
#include <memory>
#include <string_view>

#include "battle/combat/ISpecialAbilityService.h"
#include "battle/combat/PowerJumpMachineState.h"
#include "battle/systems/PerUnitTable.h"
#include "battle/world/SimpleSequence.h"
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
    // A unit's timeline entries, run again at each of its jumps while no sequence holds them.
    struct JumpEntries {
        std::shared_ptr<SequencePause> TakeOff;
        std::shared_ptr<SequenceEntryLerpValue> Flight;
        std::shared_ptr<SequencePause> Wait;
        std::shared_ptr<SequenceEntryAction> End;
        std::shared_ptr<SequenceEntryAction> Lift;
        std::shared_ptr<SequenceEntryAction> Landing;

        bool Free() const {
            return TakeOff.use_count() == 1 && Flight.use_count() == 1 && Wait.use_count() == 1 &&
                   End.use_count() == 1 && Lift.use_count() == 1 && Landing.use_count() == 1;
        }
        std::array<AbstractSimpleSequenceEntry*, 6> All() const {
            return {TakeOff.get(), Flight.get(), Wait.get(), End.get(), Lift.get(), Landing.get()};
        }
    };

    const JumpEntries& EntriesFor(Unit& unit, FixMath::F64 jumpDuration);
    void StartJump(Unit& unit, PowerJumpMachineState& state);
    void LandingHit(Unit& unit, PowerJumpMachineState& state);
    void EndJump(Unit& unit, PowerJumpMachineState& state);

    UnitPowerJumpSystem* system_ = nullptr;
    SimpleSequenceService* sequences_ = nullptr;
    UnitAreaOfEffectSystem* areaSystem_ = nullptr;
    IMoveService* moveService_ = nullptr;
    IAnimationService* animationService_ = nullptr;
    IBattleServiceBus* bus_ = nullptr;
    PerUnitTable<JumpEntries> entries_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PowerJumpService, "Battle.PowerJumpService")
