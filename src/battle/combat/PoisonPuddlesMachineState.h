#pragma once
// The poison puddles ultimate on one unit: its row and the points its last cast aimed at.

#include <string_view>
#include <vector>

#include "battle/combat/AttackMachineState.h"
#include "battle/world/CharacterAnimationType.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class Unit;

class PoisonPuddlesMachineState : public AttackMachineState {
public:
    // Range 999: the shots go to the location's puddle spots, not to a target in reach.
    PoisonPuddlesMachineState(::Battle::Unit& unit, const ::Model::Configs::AbilityPoisonPuddlesConfig& config,
                              IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config),
                             FixMath::F64(999), FixMath::F64::Zero, true),
          config_(&config) {}

    std::string_view MachineStateTypeName() const override { return "Battle.PoisonPuddlesMachineState"; }
    CharacterAnimationType AnimationType() const override { return CharacterAnimationType::Ulta3; }
    bool IsCanAttackBehindBack() const override { return true; }

    const ::Model::Configs::AbilityPoisonPuddlesConfig& Config() const { return *config_; }

    // Empty when the last cast fell back to the target position.
    std::vector<FixMath::F64Vec3> TargetPositions;

private:
    const ::Model::Configs::AbilityPoisonPuddlesConfig* config_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PoisonPuddlesMachineState, "Battle.PoisonPuddlesMachineState")
