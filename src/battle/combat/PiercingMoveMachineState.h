#pragma once
// The piercing move on one unit: the blink series under way (which blink, where it heads,
// where the current blink starts and ends, its speed and timing).

#include <cstdint>
#include <optional>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "config/battle/AbilityPiercingMoveConfig.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class PiercingMoveMachineState : public AttackMachineState {
public:
    static constexpr FixMath::F64 RotationDuration = FixMath::F64::Ratio10(2);
    static constexpr FixMath::F64 BlinkDurationConst = FixMath::F64::Ratio(2, 3);

    PiercingMoveMachineState(Unit& unit, const ::Model::Configs::AbilityPiercingMoveConfig& config,
                             IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.PiercingMoveMachineState"; }
    const ::Model::Configs::AbilityPiercingMoveConfig& Config() const { return *config_; }
    CharacterAnimationType AnimationType() const override { return CharacterAnimationType::Ulta; }
    bool IsCanAttackBehindBack() const override { return true; }

    // A missing or inactive target reads as the next target; PromoteTarget makes it so.
    Unit* Target() const override;
    // Takes the next target in, through SetTarget, when the target is missing or inactive.
    Unit* PromoteTarget();

    // Forgets the final position; the series itself goes on at the next Perform.
    void Reset() override;

    FixMath::F64 BlinkDuration() const { return BlinkDurationConst; }
    FixMath::F64 WholeBlinkDuration() const { return BlinkDurationConst * config_->NumBlinks(); }

    bool IsBlinking = false;
    // 1-based; 0 while idle.
    int32_t CurrentBlink = 0;
    std::optional<FixMath::F64Vec3> BlinkFinalPosition;
    FixMath::F64Vec3 CurrentBlinkStartPosition;
    FixMath::F64Vec3 CurrentBlinkTargetPosition;
    FixMath::F64Vec3 BlinkDeltaPosition;
    FixMath::F64 CurrentBlinkSpeed;
    FixMath::F64 CurrentBlinkDuration;
    // Battle time at which the blink's movement began; 0 until then.
    FixMath::F64 BlinkStartTime;

private:
    bool NeedsNextTarget() const;

    const ::Model::Configs::AbilityPiercingMoveConfig* config_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PiercingMoveMachineState, "Battle.PiercingMoveMachineState")
