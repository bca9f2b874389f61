#pragma once
// The teleporting throw's state: the throw's aim point beside the target, the projectile in
// flight and the phase timer of the teleport it starts where it lands.

#include <memory>
#include <string>
#include <string_view>

#include "battle/combat/AttackMachineState.h"
#include "config/battle/AbilityTeleportProjectileConfig.h"

namespace Battle {

class BattleRandom;
class IAnimationService;
class IMoveService;
class TeleportProjectile;

class TeleportProjectileMachineState : public AttackMachineState {
public:
    TeleportProjectileMachineState(Unit& unit, const ::Model::Configs::AbilityTeleportProjectileConfig& config,
                                   IServiceLocator& locator);
    std::string_view MachineStateTypeName() const override { return "Battle.TeleportProjectileMachineState"; }

    const ::Model::Configs::AbilityTeleportProjectileConfig& Config() const { return *config_; }

    // The unit's overridden move target when it has one, else the stored point.
    FixMath::F64Vec3 TeleportPosition() const;
    // With a target, the point moves beside it (one direction drawn) and up and over by the
    // unit's own radius.
    void SetTeleportPosition(FixMath::F64Vec3 value);
    // The squared horizontal centre distance to the target (or to the overridden move target),
    // less the target's squared radius.
    FixMath::F64 SqDistance() const;
    FixMath::F64 SqMinRange() const { return MinAttackDistance() * MinAttackDistance(); }

    void SetNextTarget(Unit* target) override;
    bool IsCanAttackBehindBack() const override { return true; }
    Battle::RotationMode RotationMode() const override { return Battle::RotationMode::FreezeIfAttacking; }

    // Also ends a teleport under way: its timer is killed and the projectile forgotten, so a
    // late landing does nothing.
    void Reset() override;
    void OnDisableAttack() override;

    // From the throw until the teleport has ended.
    bool IsInProgress = false;
    // The running teleport phase's timer; empty while none runs. Written by the projectile.
    std::string TeleportTimerId;
    // The current throw's projectile, not owned (its flight and timers keep it); a landing of
    // any other does not teleport.
    std::weak_ptr<TeleportProjectile> Projectile;

private:
    // Taken from the locator on first use, so that a state made outside a battle needs none.
    IMoveService& MoveService();
    IAnimationService& AnimationService();
    BattleRandom& Random();

    const ::Model::Configs::AbilityTeleportProjectileConfig* config_;
    // Not owned: the battle's locator holds them, and they (through the units) hold this state.
    IMoveService* moveService_ = nullptr;
    IAnimationService* animationService_ = nullptr;
    BattleRandom* battleRandom_ = nullptr;
    FixMath::F64Vec3 teleportPosition_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TeleportProjectileMachineState, "Battle.TeleportProjectileMachineState")
