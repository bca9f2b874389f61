// The projectile kinds that fire further projectiles: the sphere volley, the arrow rain and
// the double shot.

#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/FixedText.h"
#include "base/Format.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/content/RangeProjectileSettings.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "config/battle/IUnitStats.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;

namespace {

// Narrows the shared settings to the kind one projectile needs. The cast works on a pointer, so a
// mismatch gives null and becomes an exception naming both the projectile and the settings it
// expected. The result refers into the caller's object, so callers copy the fields out of it.
template <class S>
const S& SettingsAs(const RangeProjectileSettings& settings, std::string_view kind, std::string_view settingsName) {
    const auto* own = dynamic_cast<const S*>(&settings);
    if (own == nullptr) {
        throw Ember::InvalidCastException(
            Ember::Format("{0}: the pivot's projectile settings are not \"{1}\"", kind, settingsName));
    }
    return *own;
}

// Turns a null unit into an exception before the shot dereferences it. The role serves twice, as
// the argument name and as the word in the message.
Unit& RequireUnit(Unit* unit, std::string_view kind, std::string_view role) {
    if (unit == nullptr) {
        throw Ember::ArgumentNullException(std::string(role), Ember::Format("{0}: the shot needs its {1}", kind, role));
    }
    return *unit;
}

}  // namespace

// Sphere volley.

void ClericMultiProjectile::SetSettings(const RangeProjectileSettings& settings) {
    RangeProjectile::SetSettings(settings);
    // A pivot with the wrong settings kind stops here, before the sphere count and delay are
    // written.
    const auto& own = SettingsAs<ClericMultiProjectileSettings>(settings, "ClericMultiProjectile", "ClericMulti");
    numSmallSpheres_ = own.NumSmallSpheres;
    delayBetweenSmallSpheres_ = own.DelayBetweenSmallSpheres;
}

// Must run before SetContentBallistics, which turns the shooter through the move service and puts
// every sphere on the timer.
void ClericMultiProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    moveService_ = serviceLocator.GetInstance<IMoveService>();
    rangeAttackService_ = serviceLocator.GetInstance<RangeAttackService>();
    timerService_ = serviceLocator.GetInstance<BattleTimerService>();
}

void ClericMultiProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot,
                                                 F64Vec3 arrowPosition, F64Quat arrowRotation, Unit* source,
                                                 Unit* target, F64 targetHeight,
                                                 std::optional<F64Vec3> targetPosition,
                                                 std::optional<F64> durPerMeter) {
    // Both units are checked before the base class gets the shot, so a missing one throws with no
    // sphere scheduled.
    Unit& shooter = RequireUnit(source, ProjectileTypeName(), "source");
    Unit& aimed = RequireUnit(target, ProjectileTypeName(), "target");
    RangeProjectile::SetContentBallistics(sharedDataPivot, arrowPosition, arrowRotation, source, target, targetHeight,
                                          targetPosition, durPerMeter);
    volleyShooter_ = &shooter;
    volleyTarget_ = target;
    // The main sphere takes a share too, hence the plus one: an amount of 100 with 3 small spheres
    // gives 100 / 4 = 25 for each of the four. The unmodified damage is split the same way so that
    // both figures stay in step.
    damagePerSphere_ = EffectAmount / (numSmallSpheres_ + 1);
    unmodifiedDamagePerSphere_ = UnmodifiedDamage / (numSmallSpheres_ + 1);
    // The aim point takes the shooter's own height, so the shooter turns level even when the
    // target stands higher or lower.
    moveService_->LookAt(shooter, Core::Extensions::VectorExtensions::WithY(aimed.Position, shooter.Position.Y()));
    // Sphere 0 is the main one and also goes through the timer, with no delay. The small ones
    // count from 1, and their delays all run from this moment: a spacing of 0.2 with three spheres
    // gives 0.2, 0.4 and 0.6. With no small spheres the loop is skipped and the main one carries
    // the full amount.
    ShootAndRestoreAuraSphere(F64::Zero, 0);
    for (int32_t i = 1; i <= numSmallSpheres_; ++i) {
        ShootAndRestoreAuraSphere(delayBetweenSmallSpheres_ * i, i);
    }
}

// Schedules one sphere of the volley. The number picks the pivot, while damage, effects and attack
// type come from this projectile and are the same for every sphere.
void ClericMultiProjectile::ShootAndRestoreAuraSphere(F64 delay, int32_t sphere) {
    // The timer keeps the carrier: its content is read when the sphere goes.
    auto self = std::static_pointer_cast<ClericMultiProjectile>(shared_from_this());
    timerService_->RegisterDelayed(delay, [self, sphere] {
        Ember::FixedText<32> name;
        if (sphere == 0) {
            name.Assign("sphere_main");
        } else {
            // Sphere 2 asks for the pivot "sphere_small_2", so the pivot names have to count from
            // 1 without gaps up to the number of small spheres.
            name.Assign("sphere_small_").AppendNumber(sphere);
        }
        // Short enough to be held in place.
        const std::string pivot(name.View());
        Unit* shooter = self->volleyShooter_;
        // The area radius is read when the sphere leaves, not when the volley is set up, so a
        // change of the shooter's stats in between counts. No fixed position is passed, unlike in
        // the arrow rain: the sphere is given only its target unit.
        self->rangeAttackService_->ShootProjectile(
            pivot, *shooter, self->volleyTarget_, self->damagePerSphere_, F64::FromInt(shooter->Stats->AoeRadius()), 0,
            F64::Zero, self->AttackType, self->SourceEffect, self->TargetEffect, self->IsDefaultAttack, self->State,
            self->unmodifiedDamagePerSphere_, std::nullopt, std::nullopt, false, std::nullopt);
    });
}

// Arrow rain.

void MultiRangeProjectile::SetSettings(const RangeProjectileSettings& settings) {
    RangeProjectile::SetSettings(settings);
    const auto& own = SettingsAs<MultiRangeProjectileSettings>(settings, "MultiRangeProjectile", "MultiRange");
    numVisualArrows_ = own.NumVisualArrows;
    projectilePivotKey_ = own.ProjectilePivotKey;
}

void MultiRangeProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    rangeAttackService_ = serviceLocator.GetInstance<RangeAttackService>();
}

// Fires all the arrows at once, with no timer, scattered around the place where the target stands
// now. The centre is read once, so the arrows share it.
void MultiRangeProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot,
                                                F64Vec3 arrowPosition, F64Quat arrowRotation, Unit* source,
                                                Unit* target, F64 targetHeight,
                                                std::optional<F64Vec3> targetPosition,
                                                std::optional<F64> durPerMeter) {
    Unit& shooter = RequireUnit(source, ProjectileTypeName(), "source");
    Unit& aimed = RequireUnit(target, ProjectileTypeName(), "target");
    RangeProjectile::SetContentBallistics(sharedDataPivot, arrowPosition, arrowRotation, source, target, targetHeight,
                                          targetPosition, durPerMeter);
    const F64Vec3 centre = aimed.Position;
    const F64 radius = F64::FromInt(shooter.Stats->AoeRadius());
    // A pivot key missing from the settings is passed on as an empty name; it does not throw here.
    const std::string pivot = projectilePivotKey_.value_or(std::string());
    for (int32_t i = 0; i < numVisualArrows_; ++i) {
        // The offset lies in the ground plane: with a radius of 4, a draw of (0.5, -0.25) moves
        // the arrow by 2 along X and -1 along Z, and the height stays the target's. Each arrow
        // takes its own draw from the battle's random source, so changing the number of arrows
        // also shifts the draws that come after.
        const F64Vec2 offset = battleRandom_->insideUnitCircle() * radius;
        // Both damage figures are zero, so these arrows bring no amount of their own, though they
        // carry the effects and the radius of the shot.
        rangeAttackService_->ShootProjectile(pivot, shooter, target, F64::Zero, radius, 0, F64::Zero, AttackType,
                                             SourceEffect, TargetEffect, IsDefaultAttack, State, F64::Zero,
                                             centre + F64Vec3(offset.X(), F64::Zero, offset.Y()), std::nullopt, false,
                                             std::nullopt);
    }
}

// Double shot.

void TwiceShotRangeProjectile::SetSettings(const RangeProjectileSettings& settings) {
    RangeProjectile::SetSettings(settings);
    const auto& own = SettingsAs<TwiceShotRangeProjectileSettings>(settings, "TwiceShotRangeProjectile", "TwiceShotRange");
    secondArrowPivot_ = own.SecondArrowPivot;
    secondArrowDelay_ = own.SecondArrowDelay;
}

// Needed before SetContentBallistics, which registers the second arrow with the timer.
void TwiceShotRangeProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    rangeAttackService_ = serviceLocator.GetInstance<RangeAttackService>();
    timerService_ = serviceLocator.GetInstance<BattleTimerService>();
}

void TwiceShotRangeProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot,
                                                    F64Vec3 arrowPosition, F64Quat arrowRotation, Unit* source,
                                                    Unit* target, F64 targetHeight,
                                                    std::optional<F64Vec3> targetPosition,
                                                    std::optional<F64> durPerMeter) {
    // Only the source is checked here, because its modifiers are read below and ShootSecondArrow
    // dereferences it. The target is handed on as a pointer.
    Unit& shooter = RequireUnit(source, ProjectileTypeName(), "source");
    source_ = source;
    target_ = target;
    // Kept for the second arrow, which flies with the position given for the first one, if any,
    // and does not look it up again.
    targetPosition_ = targetPosition;
    RangeProjectile::SetContentBallistics(sharedDataPivot, arrowPosition, arrowRotation, source, target, targetHeight,
                                          targetPosition, durPerMeter);
    F64 delay = secondArrowDelay_;
    // Each modifier works on the result of the one before, so they compound: two that halve the
    // value turn 1.0 into 0.5 and then 0.25. The wait is fixed here; modifiers gained after the
    // first arrow no longer change it.
    for (const auto& entry : shooter.AspdModifiers) {
        delay = entry.second->ModifyAspd(delay);
    }
    // The timer keeps the first arrow, whose content the second one copies.
    auto self = std::static_pointer_cast<TwiceShotRangeProjectile>(shared_from_this());
    timerService_->RegisterDelayed(delay, [self] { self->ShootSecondArrow(); });
}

// Runs from the timer and relies on the source, target and position stored by
// SetContentBallistics.
void TwiceShotRangeProjectile::ShootSecondArrow() {
    // An area hit of amount 0: only the effects land.
    rangeAttackService_->ShootProjectile(secondArrowPivot_.value_or(std::string()), *source_, target_, F64::Zero,
                                         F64::Zero, 0, F64::Zero, AttackType, SourceEffect, TargetEffect,
                                         IsDefaultAttack, State, F64::Zero, targetPosition_, std::nullopt, false,
                                         std::nullopt);
    // Raised after the shot is handed over, so listeners are told once the second arrow has been
    // launched.
    OnSecondArrowShoot.Invoke();
}

}  // namespace Battle
