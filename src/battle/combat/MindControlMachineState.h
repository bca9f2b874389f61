#pragma once
// The mind control ability on one caster: the row, whether a unit is held, the held unit and
// the timer that ends the hold. It has no state machine; MindControlSystem drives it.

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityMindControlConfig.h"
#include "math/F64.h"

namespace Battle {

enum class ControlState : int32_t { None = 0, Controlling = 1 };

class MindControlMachineState : public AttackMachineState {
public:
    MindControlMachineState(Unit& unit, const ::Model::Configs::AbilityMindControlConfig& config,
                            IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, FixMath::F64::Zero, FixMath::F64::MaxValue, FixMath::F64::Zero,
                             true),
          config_(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.MindControlMachineState"; }
    const ::Model::Configs::AbilityMindControlConfig& Config() const { return *config_; }

    const ::Model::Configs::AbilityRestrictionConfig* SourceRestrictionConfig() const override {
        return config_->SourceControlRestrictionIdRef();
    }
    // While a unit is held the hold's own restriction decides who can be targeted.
    const ::Model::Configs::AbilityRestrictionConfig* TargetRestrictionConfig() const override {
        if (ControlState == Battle::ControlState::Controlling) {
            return config_->TargetControlRestrictionIdRef();
        }
        return AttackMachineState::TargetRestrictionConfig();
    }
    void SetNextTarget(Unit* target) override {
        AttackMachineState::SetNextTarget(target);
        SetTarget(target);
    }
    // The hold itself survives a reset: only its timer goes, and the next trigger ends it.
    void Reset() override {
        AttackMachineState::Reset();
        if (!CancelTimer.empty()) {
            Locator().GetInstance<BattleTimerService>()->Kill(CancelTimer, false);
        }
    }

    Battle::ControlState ControlState = Battle::ControlState::None;
    std::string CancelTimer;
    // The held unit; null when none.
    Unit* ControlTarget = nullptr;

private:
    const ::Model::Configs::AbilityMindControlConfig* config_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MindControlMachineState, "Battle.MindControlMachineState")
