#pragma once
// The sunrise on one unit: its row, the ids of the three timers of its current cast and the
// time its flame began. A reset cancels whatever of the cast is still pending.

#include <memory>
#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "config/battle/AbilitySunriseConfig.h"

namespace Battle {

class BattleTimerService;
class IAnimationService;

class SunriseMachineState final : public AttackMachineState {
public:
    SunriseMachineState(Unit& unit, const ::Model::Configs::AbilitySunriseConfig& config, IServiceLocator& locator);

    std::string_view MachineStateTypeName() const override { return "Battle.SunriseMachineState"; }
    const ::Model::Configs::AbilitySunriseConfig& Config() const { return *config_; }

    // The flame, the second before it and the Ulta animation.
    FixMath::F64 AttackDuration() const override;
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }
    void Reset() override;

    // Also the view's timing of the flame.
    static constexpr FixMath::F64 ActivationDelay = FixMath::F64::One;
    static constexpr FixMath::F64 DamageRadiusIncreaseTime = FixMath::F64::One;
    static constexpr FixMath::F64 BuffRadiusIncreaseTime = FixMath::F64::Ratio10(13);

    // Empty before the first cast and after a reset.
    std::string FlameActivationTimerId;
    std::string BuffActivationTimerId;
    std::string DamageTickTimerId;
    FixMath::F64 DamageStartTime;

private:
    const ::Model::Configs::AbilitySunriseConfig* config_;
    std::shared_ptr<IAnimationService> animationService_;
    std::shared_ptr<BattleTimerService> battleTimerService_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::SunriseMachineState, "Battle.SunriseMachineState")
