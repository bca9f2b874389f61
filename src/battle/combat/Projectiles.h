#pragma once
// The projectile kinds. Those written change one or two steps of the range projectile; the
// others (below the written ones) have their final names and behave as the range projectile
// until their own behaviour is written.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FixedText.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/kernel/Event.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class AbilityDarknessRangeConfig;
class AbilityMultiShotDebuffConfig;
class AbilityPiercingShipConfig;
class AbilityRestrictionConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Battle {

class AbilityManager;
class AbilityRestrictionService;
class BattleTimeManager;
class BattleTimerService;
class DamageOverTimeService;
class DarknessRangeAttackService;
class LocationWrap;
class PoisonDebuffPuddlesSystem;
class PullClawsSystem;
class RangeAttackService;
class RootsMachineState;
class SnowballSystem;
class SummonProjectileService;
class UnitDarknessDebuffAreaSystem;
class UnitPuddlesPoisonSystem;
class UnitRootsSystem;
class GhostShipDebuffService;
class IAnimationService;
class IMoveService;
class StunService;
class TeleportProjectileMachineState;
class TornadoSystem;
class UnitMultiShotDebuffSystem;
class UnitPiercingAoeSystem;

// Its trails are drawn by the views.
class RangeProjectileWithTrails : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeProjectileWithTrails"; }
};

class WaterMageProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.WaterMageProjectile"; }
};

class BarrelProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.BarrelProjectile"; }
};

// Flies to where its target stood at launch (plus the offset); its area hit lands where the
// target is at the hit.
class FollowTargetProjectile : public RangeProjectileWithTrails {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.FollowTargetProjectile"; }
    // No scatter, aim point or extra metre.
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;
    Unit* Target() const;
    // Aim at the target's height above its position.
    virtual bool IsUseOffset() const { return false; }
};

// The darkness range attack's shot; its shooter sets both fields. No behaviour kind creates it.
class DarknessProjectile : public FollowTargetProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.DarknessProjectile"; }
    const ::Model::Configs::AbilityDarknessRangeConfig* Config = nullptr;
    FixMath::F64 DebuffAoeRadius;
};

// The projectiles that hand their landing to the ability that shot them; the base damage
// comes first at every impact.

// Leaves a ticking poison puddle where it lands, while the war runs.
class PoisonPuddleProjectile : public RangeProjectileWithTrails {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.PoisonPuddleProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<UnitPuddlesPoisonSystem> unitPuddlesPoisonSystem_;
};

// Leaves a poison debuff puddle where it lands, while the war runs.
class PoisonDebuffPuddleProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.PoisonDebuffPuddleProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<PoisonDebuffPuddlesSystem> poisonDebuffPuddlesSystem_;
};

// Roots its target, then passes the roots on to the next pair of the state's chain. Lands
// also after the war ended.
class RootsProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RootsProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;
    bool IsReached() const { return isReached_; }

    // After the whole hit, for the roots ability.
    Event<RootsProjectile&> OnRootsProjectileHit;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<DamageOverTimeService> damageOverTimeService_;
    // Not owned: the system keeps its projectiles in flight.
    UnitRootsSystem* unitRootsSystem_ = nullptr;
    Unit* source_ = nullptr;
    Unit* target_ = nullptr;
    bool isReached_ = false;
    RootsMachineState* state_ = nullptr;
    std::shared_ptr<RangeProjectile> heldUntilRaised_;
};

// Spawns its troop where it lands, at the shooter's height; also after the war ended.
class SummonProjectile : public RangeProjectileWithTrails {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.SummonProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetSummonTroop(const ::Model::Configs::TroopsConfig& summonedTroop, Unit& sourceUnit);

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<SummonProjectileService> summonProjectileService_;
    const ::Model::Configs::TroopsConfig* summonedTroop_ = nullptr;
    Unit* sourceUnit_ = nullptr;
};

// Sets the ground on fire where it lands: count burns, one interval apart, on a repeating
// timer that carries the burn's values.
class RangeFlameProjectile : public RangeProjectileWithTrails {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeFlameProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetContentDamage(FixMath::F64 damage, FixMath::F64 interval, int32_t count,
                          std::optional<std::string> attackType);
    std::string_view TimerKey() const { return timerKey_.View(); }

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    FixMath::F64 damage_;
    FixMath::F64 interval_;
    int32_t count_ = 0;
    // Held in place: a flame lands often.
    Ember::FixedText<40> timerKey_;
    std::optional<std::string> attackType_;
    std::shared_ptr<::Battle::UnitAreaOfEffectSystem> unitAreaOfEffectSystem_;
    std::shared_ptr<BattleTimerService> timerService_;
};

// Shortens the remaining cooldowns of its shooter's special attacks.
class UndeadMarkProjectile : public FollowTargetProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.UndeadMarkProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;
    bool IsUseOffset() const override { return UseOffset; }

    // Set by the shooter.
    FixMath::F64 CooldownReduction;
    bool UseOffset = true;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<BattleTimerService> timerService_;
};

// The darkness caster's plain shot: marks its target.
class DarknessMageProjectile : public DarknessProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.DarknessMageProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<DarknessRangeAttackService> darknessRangeAttackService_;
};

// The darkness caster's charged shot: marks an area around its target.
class DarknessMageChargedProjectile : public DarknessProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.DarknessMageChargedProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<UnitDarknessDebuffAreaSystem> unitDarknessDebuffAreaSystem_;
};

// A piercing arrow that also leaves the ghost ship's debuff on each unit it damages.
class GhostShipProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.GhostShipProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;

    // Set by the shooter.
    const ::Model::Configs::AbilityPiercingShipConfig* Config = nullptr;
    // For the views.
    Event<Unit&> OnTargetDamaged;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    void OnUnitDamaged(Unit& unit);

    std::shared_ptr<GhostShipDebuffService> ghostShipDebuffService_;
    std::shared_ptr<UnitPiercingAoeSystem> unitPiercingAoeSystem_;
    int32_t arrowId_ = 0;
};

// An arrow that damages the source's enemies along its way.
class RangeProjectilePierce : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeProjectilePierce"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;

    // For the views.
    Event<Unit&> OnTargetDamaged;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<UnitPiercingAoeSystem> unitPiercingAoeSystem_;
    int32_t arrowId_ = 0;
};

// Stuns its target after the damage.
class RangeStunProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RangeStunProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<StunService> stunService_;
};

class MultiShotDebuffProjectile : public RangeProjectileWithTrails {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.MultiShotDebuffProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;

    // Set by the shooter.
    const ::Model::Configs::AbilityMultiShotDebuffConfig* Config = nullptr;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<UnitMultiShotDebuffSystem> unitMultiShotDebuffSystem_;
};

// An instant ray: it never flies, and hits inside the shot.
class RayPoisonProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.RayPoisonProjectile"; }
    void SetSettings(const RangeProjectileSettings& settings) override;
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;

    // Set by the shooter: a target that has it does not get the target effect.
    const ::Model::Configs::AbilityRestrictionConfig* Restriction = nullptr;

protected:
    // The shooter is the applier of both effects.
    void ApplyEffects(Unit* sourceUnit, Unit* targetUnit, const ::Model::Configs::EffectConfig* sourceEffect,
                      const ::Model::Configs::EffectConfig* targetEffect) override;

private:
    FixMath::F64Vec3 targetOffset_;
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    std::shared_ptr<::Battle::EffectService> effectService_;
};

// Starts the tornado of its ability's state instead of dealing damage.
class TornadoProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.TornadoProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;

protected:
    void PerformDamage(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<TornadoSystem> tornadoSystem_;
};

// Carries its shooter to where it lands.
class TeleportProjectile : public RangeProjectileWithTrails {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.TeleportProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;
    // Called by the teleport ability right after the shot.
    void SetSourceUnit(Unit& sourceUnit);

    // For the views.
    Event<Unit&> OnTeleportStarted;
    // The source, where the projectile landed and where the source lands.
    Event<Unit&, FixMath::F64Vec3, FixMath::F64Vec3> OnTeleportFinishIn;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    void StartTeleport();
    void FinishTeleportIn();
    void FinishTeleportOut();

    std::shared_ptr<IMoveService> moveService_;
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<IAnimationService> animationServiceClient_;
    std::shared_ptr<BattleTimerService> centralizedTimerService_;
    Unit* sourceUnit_ = nullptr;
    TeleportProjectileMachineState* state_ = nullptr;
};

// Fires a volley of spheres on battle timers; the carrier itself deals no damage.
class ClericMultiProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.ClericMultiProjectile"; }
    void SetSettings(const RangeProjectileSettings& settings) override;
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;
    // Sphere `sphere` of the volley (0 the main one) after the delay, whatever became of the
    // carrier meanwhile.
    void ShootAndRestoreAuraSphere(FixMath::F64 delay, int32_t sphere);

protected:
    void PerformDamage(::Battle::Ballistic& /*ballistic*/) override {}

private:
    int32_t numSmallSpheres_ = 3;
    FixMath::F64 delayBetweenSmallSpheres_ = FixMath::F64::Ratio10(3);
    // What every sphere of the volley shares, kept here so each timer captures only the
    // carrier and its sphere's number and stays inline.
    Unit* volleyShooter_ = nullptr;
    Unit* volleyTarget_ = nullptr;
    FixMath::F64 damagePerSphere_;
    FixMath::F64 unmodifiedDamagePerSphere_;
    std::shared_ptr<IMoveService> moveService_;
    std::shared_ptr<RangeAttackService> rangeAttackService_;
    std::shared_ptr<BattleTimerService> timerService_;
};

// Carries the full damage; its visual arrows land around the target with no damage of their
// own but the shot's effects.
class MultiRangeProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.MultiRangeProjectile"; }
    void SetSettings(const RangeProjectileSettings& settings) override;
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;

private:
    int32_t numVisualArrows_ = 10;
    std::optional<std::string> projectilePivotKey_ = std::string("particleArrow");
    std::shared_ptr<RangeAttackService> rangeAttackService_;
};

// A first arrow now, a second one without damage after the source's attack-speed delay.
class TwiceShotRangeProjectile : public RangeProjectile {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.TwiceShotRangeProjectile"; }
    void SetSettings(const RangeProjectileSettings& settings) override;
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;

    Event<> OnSecondArrowShoot;

private:
    void ShootSecondArrow();

    std::optional<std::string> secondArrowPivot_;
    FixMath::F64 secondArrowDelay_;
    std::shared_ptr<RangeAttackService> rangeAttackService_;
    std::shared_ptr<BattleTimerService> timerService_;
    Unit* source_ = nullptr;
    Unit* target_ = nullptr;
    std::optional<FixMath::F64Vec3> targetPosition_;
};

// Catches units on its way and drags them along, each at its offset from the claws.
class ClawsProjectile : public RangeProjectile {
public:
    struct ViewAttraction {
        ::Battle::Unit* Unit = nullptr;
        // The unit's position minus the claws' centre when it was caught.
        FixMath::F64Vec3 StartOffset;
    };

    ClawsProjectile() = default;
    std::string_view ProjectileTypeName() const override { return "Battle.ClawsProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;
    // Called by the pull claws system.
    void Absorb(Unit& unit, FixMath::F64Vec3 centerPosition);
    void UpdateProjectile();

    const std::vector<ViewAttraction>& AbsorbedUnits() const { return absorbedUnits_; }

    Event<Unit&> OnAbsorb;
    // The caught units in catch order.
    Event<const std::vector<Unit*>&> OnRelease;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<PullClawsSystem> pullClawsSystem_;
    std::vector<ViewAttraction> absorbedUnits_;
    int32_t arrowId_ = 0;
};

// Rolls units in on its way, always the configured distance, and stops at the location edge.
class SnowballProjectile : public RangeProjectile, public IBallisticUpdateProvider {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.SnowballProjectile"; }
    void SetDependencies(IServiceLocator& serviceLocator) override;
    // Needs a target or an aim point for its direction.
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;
    // Called by the snowball system.
    void Absorb(Unit& unit);
    // Trades lists with the given one when both are empty, so that the room of a list kept by
    // the snowball system serves ball after ball.
    void SwapAbsorbedRoom(std::vector<Unit*>& room);
    void UpdateBallistic() override;

    const std::vector<Unit*>& AbsorbedUnits() const { return absorbedUnits_; }

    Event<Unit&> OnAbsorb;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    std::shared_ptr<SnowballSystem> snowballSystem_;
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<LocationWrap> locationManager_;
    std::vector<Unit*> absorbedUnits_;
    int32_t snowballId_ = 0;
};

// Waits in the thrower's hand, then pierces along its path and summons troops where it lands.
class StoneProjectile : public RangeProjectile, public IBallisticUpdateProvider, public IBallisticWaitProvider {
public:
    std::string_view ProjectileTypeName() const override { return "Battle.StoneProjectile"; }
    void SetSettings(const RangeProjectileSettings& settings) override;
    void SetDependencies(IServiceLocator& serviceLocator) override;
    void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                              FixMath::F64Quat arrowRotation, Unit* source, Unit* target, FixMath::F64 targetHeight,
                              std::optional<FixMath::F64Vec3> targetPosition,
                              std::optional<FixMath::F64> durPerMeter) override;
    // Called by the piercing summon ability right after the shot.
    void SetUnitView(const ::Model::Configs::TroopsConfig* summonedTroop, Unit* source, Unit* target,
                     FixMath::F64 speed);
    // While still in hand: ends the flight without hit or troops. Afterwards: nothing.
    void CancelSwing();
    // Stops the piercing only.
    void Restore();
    void UpdateBallistic() override;
    bool IsWait(FixMath::F64 time) override;

    // For the views.
    FixMath::F64 Speed;
    Event<Unit&> OnTargetDamaged;

protected:
    void PerformOnHitEffects(::Battle::Ballistic& ballistic) override;

private:
    void StopDealingDamage();

    FixMath::F64 delayStopFollowPivot_;
    FixMath::F64 delayBeforeDealingDamage_;
    FixMath::F64 dealDamageTs_;
    std::shared_ptr<BattleTimeManager> battleTimeManager_;
    std::shared_ptr<SummonProjectileService> summonProjectileService_;
    std::shared_ptr<LocationWrap> locationManager_;
    std::shared_ptr<UnitPiercingAoeSystem> unitPiercingAoeSystem_;
    const ::Model::Configs::TroopsConfig* summonedTroop_ = nullptr;
    Unit* source_ = nullptr;
    Unit* target_ = nullptr;
    // Never reset: one piercing area per stone.
    int32_t arrowId_ = -1;
    // In place: a stone is thrown every few steps.
    std::optional<DefaultBallisticWaiter> ballisticWaiter_;
};

}  // namespace Battle
