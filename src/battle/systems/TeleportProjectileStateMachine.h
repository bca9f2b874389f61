#pragma once
// The teleporting throw: one ultimate swing that throws the projectile beside the target; the
// projectile carries the thrower there when it lands, and the ability holds until then.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/combat/SingleHitAttackStateMachine.h"
#include "battle/combat/StateMachineService.h"
#include "battle/combat/TeleportProjectileMachineState.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

class DefaultShootProjectileHelper;
class IBattleServiceBus;
class TeleportProjectile;

class TeleportProjectileStateMachine final : public SingleHitUltaAttackStateMachine<TeleportProjectileMachineState> {
public:
    static constexpr std::string_view PivotKey = "ulta";

    TeleportProjectileStateMachine();
    void Initialize(IServiceLocator& locator) override;

    // Fails for a pivot whose kind is not the teleport projectile; publishes the shot.
    std::shared_ptr<TeleportProjectile> ShootProjectile(
        const std::string& projectileParametersKey, Unit& source, Unit* target, FixMath::F64 damage,
        FixMath::F64 aoeRadius, int32_t damageAngle, FixMath::F64 stunTime, std::optional<std::string> attackType,
        const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
        FixMath::F64Vec3 targetPosition, TeleportProjectileMachineState& machineState);

    // After the cooldown's end: a teleport still under way holds the ability.
    void EndAnimation(TeleportProjectileMachineState& state, AttackState from, AttackState to);

protected:
    void PerformAttack(TeleportProjectileMachineState& state) override;

private:
    // Not owned: the battle's locator holds them.
    DefaultShootProjectileHelper* helperShoot_ = nullptr;
    IBattleServiceBus* busPublisher_ = nullptr;
};

// Done while the throw swings or its teleport runs; else None, so the unit stands and its
// default attack may act.
class TeleportProjectileService final : public virtual ISpecialAbilityService, public virtual IServiceLocation {
public:
    void Initialize(IServiceLocator& locator) override;
    UnitActionResult Perform(Unit& unit, AttackMachineState& state) override;

private:
    std::shared_ptr<TeleportProjectileStateMachine> stateMachine_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TeleportProjectileStateMachine, "Battle.TeleportProjectileStateMachine")
EMBER_TYPE_NAME(Battle::TeleportProjectileService, "Battle.TeleportProjectileService")
