#pragma once
// The special abilities' machine states, stand-ins until the abilities are written.

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/AoeDamageMachineState.h"
#include "battle/combat/AoeDamageSuicideMachineState.h"
#include "battle/combat/ApproachMachineState.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/PassiveAbilityMachineState.h"
#include "battle/combat/SummonMachineStates.h"
#include "battle/combat/UndeadMachineStates.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"
#include "config/battle/AbilityRootsConfig.h"
#include "config/battle/AbilityTeleportProjectileConfig.h"
#include "config/battle/AbilityTornadoConfig.h"

EMBER_PLACEHOLDER_MACHINE_STATE(WhirlwindAttackMachineState, "Battle.WhirlwindAttackMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AuraDefenceMachineState, "Battle.AuraDefenceMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(ExtraGoldMachineState, "Battle.ExtraGoldMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(AuraBlessingMachineState, "Battle.AuraBlessingMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(ResurrectionMachineState, "Battle.ResurrectionMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(HexMachineState, "Battle.HexMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PiercingMoveMachineState, "Battle.PiercingMoveMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(MultiAoeDamageMachineState, "Battle.MultiAoeDamageMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(LevelUpMachineState, "Battle.LevelUpMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SnowballMachineState, "Battle.SnowballMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SpiritDruidMachineState, "Battle.SpiritDruidMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(FireGolemMachineState, "Battle.FireGolemMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SunriseMachineState, "Battle.SunriseMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(StormCloudMachineState, "Battle.StormCloudMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(VortexMachineState, "Battle.VortexMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PiercingShipMachineState, "Battle.PiercingShipMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(SleepMachineState, "Battle.SleepMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PullClawsMachineState, "Battle.PullClawsMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(PoisonDebuffPuddlesMachineState, "Battle.PoisonDebuffPuddlesMachineState")
EMBER_PLACEHOLDER_MACHINE_STATE(ShieldDashMachineState, "Battle.ShieldDashMachineState")

namespace Battle {

class Unit;

// Stand-ins of the states whose abilities are not written yet, with the fields their trigger
// criteria read.

class FearMachineState : public ApproachMachineState {
public:
    FearMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : ApproachMachineState(unit, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, ability, nullptr,
                               FixMath::F64::Zero, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.FearMachineState"; }
    FixMath::F64 ApproachSpeed() const override { return FixMath::F64::Zero; }
};

enum class MetamorphPhase : int32_t { None = 0, Cast = 1, Attack = 2 };

class MetamorphMachineState : public AttackMachineState {
public:
    MetamorphMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false) {}
    std::string_view MachineStateTypeName() const override { return "Battle.MetamorphMachineState"; }
    MetamorphPhase Phase = MetamorphPhase::None;
    bool IsMetamorph() const { return Phase == MetamorphPhase::Cast || Phase == MetamorphPhase::Attack; }
};

class SpiritMachineState : public AttackMachineState {
public:
    SpiritMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false) {}
    std::string_view MachineStateTypeName() const override { return "Battle.SpiritMachineState"; }
    // The spirit form's battle timer; empty while none runs.
    std::string TimerId;
};

class TeleportProjectile;

class TeleportProjectileMachineState : public AttackMachineState {
public:
    TeleportProjectileMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false),
          config_(dynamic_cast<const ::Model::Configs::AbilityTeleportProjectileConfig*>(&ability)) {}
    std::string_view MachineStateTypeName() const override { return "Battle.TeleportProjectileMachineState"; }
    // Null when the state was made from another row.
    const ::Model::Configs::AbilityTeleportProjectileConfig* Config() const { return config_; }
    // The teleport's current battle timer, written by the projectile.
    std::string TeleportTimerId;
    // The shot the state owns now; a hit of any other does not teleport.
    std::shared_ptr<TeleportProjectile> Projectile;
    bool IsInProgress = false;
    // Squared horizontal distance to the teleport point (or the target's edge).
    FixMath::F64 SqDistance = FixMath::F64::Zero;
    FixMath::F64 SqMinRange = FixMath::F64::Zero;

private:
    const ::Model::Configs::AbilityTeleportProjectileConfig* config_;
};

// The tornado ability's state: what its projectile hands to the tornado system.
class TornadoMachineState : public AttackMachineState {
public:
    TornadoMachineState(::Battle::Unit& unit, const ::Model::Configs::AbilityTornadoConfig& config,
                        IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.TornadoMachineState"; }
    ::Battle::Unit& Unit() const { return Owner(); }
    const ::Model::Configs::AbilityTornadoConfig& Config() const { return *config_; }

private:
    const ::Model::Configs::AbilityTornadoConfig* config_;
};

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
        : AttackMachineState(locator, unit, config, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.RootsMachineState"; }
    const ::Model::Configs::AbilityRootsConfig& Config() const { return *config_; }
    // Walked from the front by the roots projectiles.
    std::vector<ProjectileInfo> ProjectileInfos;

private:
    const ::Model::Configs::AbilityRootsConfig* config_;
};

// The poison puddles ability's state: the row its projectiles read.
class PoisonPuddlesMachineState : public AttackMachineState {
public:
    PoisonPuddlesMachineState(::Battle::Unit& unit, const ::Model::Configs::AbilityPoisonPuddlesConfig& config,
                              IServiceLocator& locator)
        : AttackMachineState(locator, unit, config, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false),
          config_(&config) {}
    std::string_view MachineStateTypeName() const override { return "Battle.PoisonPuddlesMachineState"; }
    const ::Model::Configs::AbilityPoisonPuddlesConfig& Config() const { return *config_; }

private:
    const ::Model::Configs::AbilityPoisonPuddlesConfig* config_;
};

enum class ControlState : int32_t { None = 0, Controlling = 1 };

class MindControlMachineState : public AttackMachineState {
public:
    MindControlMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false) {}
    std::string_view MachineStateTypeName() const override { return "Battle.MindControlMachineState"; }
    Battle::ControlState ControlState = Battle::ControlState::None;
};

class MultiShotDebuffMachineState : public AttackMachineState {
public:
    MultiShotDebuffMachineState(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false) {}
    std::string_view MachineStateTypeName() const override { return "Battle.MultiShotDebuffMachineState"; }
    std::vector<Unit*> MultipleTargets;
};

// Rebirth states lead the special-ability queue.
class RebirthMachineStateBase : public AttackMachineState {
public:
    RebirthMachineStateBase(Unit& unit, const ::Model::Configs::IAbility& ability, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false) {}
    bool IsPassive() const override { return true; }
    bool IsAbilityApplied = false;
    bool IsRebirthInProgress = false;
};

class RebirthMachineState : public RebirthMachineStateBase {
public:
    using RebirthMachineStateBase::RebirthMachineStateBase;
    std::string_view MachineStateTypeName() const override { return "Battle.RebirthMachineState"; }
};

class RebirthLimitedMachineState : public RebirthMachineStateBase {
public:
    using RebirthMachineStateBase::RebirthMachineStateBase;
    std::string_view MachineStateTypeName() const override { return "Battle.RebirthLimitedMachineState"; }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::RebirthMachineStateBase, "Battle.RebirthMachineStateBase")
EMBER_TYPE_NAME(Battle::FearMachineState, "Battle.FearMachineState")
EMBER_TYPE_NAME(Battle::MetamorphMachineState, "Battle.MetamorphMachineState")
EMBER_TYPE_NAME(Battle::SpiritMachineState, "Battle.SpiritMachineState")
EMBER_TYPE_NAME(Battle::TeleportProjectileMachineState, "Battle.TeleportProjectileMachineState")
EMBER_TYPE_NAME(Battle::TornadoMachineState, "Battle.TornadoMachineState")
EMBER_TYPE_NAME(Battle::RootsMachineState, "Battle.RootsMachineState")
EMBER_TYPE_NAME(Battle::PoisonPuddlesMachineState, "Battle.PoisonPuddlesMachineState")
EMBER_TYPE_NAME(Battle::MindControlMachineState, "Battle.MindControlMachineState")
EMBER_TYPE_NAME(Battle::MultiShotDebuffMachineState, "Battle.MultiShotDebuffMachineState")
EMBER_TYPE_NAME(Battle::RebirthMachineState, "Battle.RebirthMachineState")
EMBER_TYPE_NAME(Battle::RebirthLimitedMachineState, "Battle.RebirthLimitedMachineState")
