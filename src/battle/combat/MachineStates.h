#pragma once
// The special abilities' machine states, stand-ins until the abilities are written.

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/AoeDamageMachineState.h"
#include "battle/combat/AoeDamageSuicideMachineState.h"
#include "battle/combat/ApproachMachineState.h"
#include "battle/combat/ExtraGoldMachineState.h"
#include "battle/combat/FearMachineState.h"
#include "battle/combat/FireGolemMachineState.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/HexMachineState.h"
#include "battle/combat/LevelUpMachineState.h"
#include "battle/combat/MetamorphMachineState.h"
#include "battle/combat/MindControlMachineState.h"
#include "battle/combat/MultiAoeDamageMachineState.h"
#include "battle/combat/MultiShotDebuffMachineState.h"
#include "battle/combat/PassiveAbilityMachineState.h"
#include "battle/combat/PiercingMoveMachineState.h"
#include "battle/combat/PiercingShipMachineState.h"
#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/combat/PoisonPuddlesMachineState.h"
#include "battle/combat/RebirthMachineStates.h"
#include "battle/combat/PullClawsMachineState.h"
#include "battle/combat/ShieldDashMachineState.h"
#include "battle/combat/SleepMachineState.h"
#include "battle/combat/SnowballMachineState.h"
#include "battle/combat/SpiritMachineStates.h"
#include "battle/combat/StormCloudMachineState.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/TeleportProjectileMachineState.h"
#include "battle/combat/TornadoMachineState.h"
#include "battle/combat/UndeadMachineStates.h"
#include "battle/combat/VortexMachineState.h"
#include "battle/combat/WhirlwindAttackMachineState.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityRootsConfig.h"

namespace Battle {

class Unit;

// The roots ability's state: the row its projectiles read and the chain still to shoot.
class RootsMachineState : public AttackMachineState {
public:
    // One link of the chain: who shoots the next roots at whom.
    struct ProjectileInfo {
        ::Battle::Unit* target = nullptr;
        ::Battle::Unit* source = nullptr;
    };

    RootsMachineState(::Battle::Unit& unit, const ::Model::Configs::AbilityRootsConfig& config,
                      IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, config.AspdF64(), config.AttackRangeF64(), FixMath::F64::Zero,
                             true),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.RootsMachineState"; }
    const ::Model::Configs::AbilityRootsConfig& Config() const { return *config_; }
    // Where the swing began: the area lands there even if the target has moved or died.
    FixMath::F64Vec3 TargetPosition() const override { return targetPosition_; }
    void SetTargetPosition(FixMath::F64Vec3 value) { targetPosition_ = value; }
    // Walked from the front by the roots projectiles; shared by every chain of the caster.
    std::vector<ProjectileInfo> ProjectileInfos;

private:
    const ::Model::Configs::AbilityRootsConfig* config_;
    FixMath::F64Vec3 targetPosition_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RootsMachineState, "Battle.RootsMachineState")
