#pragma once
// The water puddles ultimate on one unit: its row and the callback list the caster's view
// listens on for the number of puddles a cast produced.

#include <cstdint>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "battle/combat/IPuddlesMachineState.h"
#include "battle/kernel/Event.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityWaterPuddlesConfig.h"
#include "math/F64.h"

namespace Battle {

class WaterPuddlesMachineState : public AttackMachineState, public IPuddlesMachineState {
public:
    // Range 999: the targets are found by the puddle search, not by the attack range.
    WaterPuddlesMachineState(Unit& unit, const ::Model::Configs::AbilityWaterPuddlesConfig& config,
                             IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.AspdF64(), FixMath::F64(999), FixMath::F64::Zero,
                             true),
          Config(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.WaterPuddlesMachineState"; }
    CharacterAnimationType AnimationType() const override { return CharacterAnimationType::Ulta; }
    bool IsCanAttackBehindBack() const override { return true; }
    int32_t TargetsFindingRadius() const override { return Config->TargetsFindingRadius(); }
    int32_t NumPuddles() const override { return Config->NumPuddles(); }

    // Nobody listens in a headless battle, so nothing is raised there.
    void CallPuddlesStaredEvent(int32_t count) {
        if (!PuddlesStaredEvent.Empty()) {
            PuddlesStaredEvent.Invoke(count);
        }
    }

    const ::Model::Configs::AbilityWaterPuddlesConfig* Config;
    // The number of puddles one search produced, 0 when it found nobody.
    Event<int32_t> PuddlesStaredEvent;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::WaterPuddlesMachineState, "Battle.WaterPuddlesMachineState")
