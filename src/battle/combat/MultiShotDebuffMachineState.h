#pragma once
// The multi-shot debuff's state: the troops chosen for the next volley. The regular targeting
// never sets its target; the multi-shot system fills the list, and the first of it stands for
// the target the swing waits on.

#include <string_view>
#include <vector>

#include "battle/combat/AttackMachineState.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

class MultiShotDebuffMachineState : public AttackMachineState {
public:
    MultiShotDebuffMachineState(Unit& unit, const ::Model::Configs::AbilityMultiShotDebuffConfig& config,
                                IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                             FixMath::F64(999), FixMath::F64::Zero, false),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.MultiShotDebuffMachineState"; }

    const ::Model::Configs::AbilityMultiShotDebuffConfig& Config() const { return *config_; }

    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }
    Unit* Target() const override { return MultipleTargets.empty() ? nullptr : MultipleTargets.front(); }
    // Only the clearing write counts: the list is the system's to fill.
    void SetTarget(Unit* value) override {
        if (value == nullptr) {
            MultipleTargets.clear();
        }
    }

    // Not owned; in the order the search found them.
    std::vector<Unit*> MultipleTargets;

private:
    const ::Model::Configs::AbilityMultiShotDebuffConfig* config_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MultiShotDebuffMachineState, "Battle.MultiShotDebuffMachineState")
