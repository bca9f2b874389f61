// The projectile kinds that act during their flight: the claws, the snowball and the stone.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/Projectiles.h"
#include "battle/content/RangeProjectileSettings.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/PoolAllocator.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/systems/PullClawsSystem.h"
#include "battle/systems/SnowballSystem.h"
#include "battle/systems/UnitPiercingAoeSystem.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityPullClawsConfig.h"
#include "config/battle/AbilitySnowballConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/TroopsConfig.h"
#include "math/VectorExtensions.h"

namespace Battle {

using Core::Extensions::VectorExtensions;
using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

namespace {

// The flight's hooks, handed on to the projectile while it lives. The flight must not own its
// projectile: the projectile owns the flight.
template <class P>
class FlightHooks final : public IBallisticUpdateProvider, public IBallisticWaitProvider {
public:
    explicit FlightHooks(std::weak_ptr<P> projectile) : projectile_(std::move(projectile)) {}
    void UpdateBallistic() override {
        // The lock fails once the projectile is gone; a flight that outlives it then updates
        // nothing and, in IsWait below, never waits.
        if (const auto projectile = projectile_.lock()) {
            projectile->UpdateBallistic();
        }
    }
    bool IsWait(F64 time) override {
        // Decided at compile time, so a projectile type without IBallisticWaitProvider still
        // compiles here and simply gets false.
        if constexpr (std::is_base_of_v<IBallisticWaitProvider, P>) {
            if (const auto projectile = projectile_.lock()) {
                return projectile->IsWait(time);
            }
        }
        return false;
    }

private:
    std::weak_ptr<P> projectile_;
};

// Only the update hook, so the system never asks a snowball whether it waits.
template <class P>
class UpdateHook final : public IBallisticUpdateProvider {
public:
    explicit UpdateHook(std::weak_ptr<P> projectile) : projectile_(std::move(projectile)) {}
    void UpdateBallistic() override {
        if (const auto projectile = projectile_.lock()) {
            projectile->UpdateBallistic();
        }
    }

private:
    std::weak_ptr<P> projectile_;
};

// Turns the nullable source into a reference. Claws and snowball call it before the base class
// sets up the flight, so a shot without a source throws before anything has been started.
Unit& RequireSource(Unit* source, std::string_view kind) {
    if (source == nullptr) {
        throw Ember::ArgumentNullException("source", Ember::Format("{0}: the shot needs its source", kind));
    }
    return *source;
}

}  // namespace

// Claws.

void ClawsProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    abilityManager_ = serviceLocator.GetInstance<AbilityManager>();
    pullClawsSystem_ = serviceLocator.GetInstance<PullClawsSystem>();
}

void ClawsProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, F64Vec3 arrowPosition,
                                           F64Quat arrowRotation, Unit* source, Unit* target, F64 targetHeight,
                                           std::optional<F64Vec3> targetPosition, std::optional<F64> durPerMeter) {
    Unit& shooter = RequireSource(source, ProjectileTypeName());
    RangeProjectile::SetContentBallistics(sharedDataPivot, arrowPosition, arrowRotation, source, target, targetHeight,
                                          targetPosition, durPerMeter);
    // The state belongs to the shooter, not to the projectile, so a unit without the pull claws
    // ability yields null and the shot is refused below.
    auto* state = AbilityManager::GetAbilityState<::Model::Configs::AbilityPullClawsConfig, PullClawsMachineState>(shooter);
    if (state == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("ClawsProjectile: unit [{0}] has no pull claws ability", shooter.ToLogString()));
    }
    // A hit after the war returns without emptying the list, so units of an earlier flight could
    // still be in it and would be dragged along by this one.
    absorbedUnits_.clear();
    // The id is kept because PerformOnHitEffects needs it to take this arrow out of the system
    // again.
    arrowId_ = pullClawsSystem_->AddArrow(shooter, *this, *state);
}

// Stores where the unit stood relative to the given centre, so it keeps its place in the catch
// instead of snapping to the middle. A unit at x = 12 caught around x = 10 gets offset 2; when the
// claws are at x = 15, UpdateProjectile puts it at x = 17.
void ClawsProjectile::Absorb(Unit& unit, F64Vec3 centerPosition) {
    absorbedUnits_.push_back(ViewAttraction{&unit, unit.Position - centerPosition});
    OnAbsorb.Invoke(unit);
}

// Positions are computed anew from the flight's centre plus the stored offset, not moved by steps,
// so no rounding error builds up over the flight. Entries without a unit are passed over.
void ClawsProjectile::UpdateProjectile() {
    const F64Vec3 centre = Ballistic->Position();
    for (const ViewAttraction& caught : absorbedUnits_) {
        if (caught.Unit != nullptr) {
            caught.Unit->Position = centre + caught.StartOffset;
        }
    }
}

// The order matters: the hit comes first, then listeners learn who is released, then the system
// drops the arrow, and the catch is emptied last because the steps before it still read it.
void ClawsProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    // After the war the claws keep their catch.
    if (battleService_ == nullptr || !battleService_->IsWarRunning()) {
        return;
    }
    OnHit(ballistic);
    // Listeners get a separate list of plain units, without the offsets, so the projectile's own
    // list stays untouched until it is cleared at the end.
    std::vector<Unit*> released;
    released.reserve(absorbedUnits_.size());
    for (const ViewAttraction& caught : absorbedUnits_) {
        released.push_back(caught.Unit);
    }
    OnRelease.Invoke(released);
    // The system still sees the catch: units with no blow left to free them get their navigation back.
    pullClawsSystem_->RemoveArrow(arrowId_);
    absorbedUnits_.clear();
}

// Snowball.

void SnowballProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    snowballSystem_ = serviceLocator.GetInstance<SnowballSystem>();
    abilityManager_ = serviceLocator.GetInstance<AbilityManager>();
    locationManager_ = serviceLocator.GetInstance<LocationWrap>();
}

void SnowballProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, F64Vec3 arrowPosition,
                                              F64Quat arrowRotation, Unit* source, Unit* target, F64 targetHeight,
                                              std::optional<F64Vec3> targetPosition,
                                              std::optional<F64> durPerMeter) {
    Unit& shooter = RequireSource(source, ProjectileTypeName());
    auto* state = AbilityManager::GetAbilityState<::Model::Configs::AbilitySnowballConfig, SnowballMachineState>(shooter);
    // A missing state and a state whose row is of another type both end up as a null config, so
    // the single check below covers the two cases.
    const auto* config =
        state != nullptr ? dynamic_cast<const ::Model::Configs::AbilitySnowballConfig*>(&state->Ability()) : nullptr;
    if (config == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("SnowballProjectile: unit [{0}] has no snowball ability", shooter.ToLogString()));
    }
    // Despite its name this holds a point until the shooter's position is subtracted below. An
    // explicit aim point wins over the target's position; with neither, the shot throws.
    std::optional<F64Vec3> direction = targetPosition;
    if (!direction && target != nullptr) {
        direction = target->Position;
    }
    if (!direction) {
        throw Ember::ArgumentException(
            Ember::Format("SnowballProjectile: unit [{0}] shot without a target or an aim point", shooter.ToLogString()),
            "target");
    }
    // The ball rolls the full configured distance whatever the distance to the target; only the
    // direction is taken from it. With the shooter at the origin, a point at (3, 0, 4) and a
    // maximum of 10, the unit vector is (0.6, 0, 0.8) and the aim becomes (6, 0, 8).
    const F64Vec3 aim = shooter.Position + F64Vec3::Normalize(*direction - shooter.Position) *
                                               ::Model::Configs::ConfigExtensions::MaxDistanceF64(*config);
    RangeProjectile::SetContentBallistics(sharedDataPivot, arrowPosition, arrowRotation, source, target, targetHeight,
                                          aim, durPerMeter);
    // Attached after the base call, which is handed the flight's data. shared_from_this requires
    // that a shared pointer already owns the projectile; otherwise it throws.
    Ballistic->SetExtraLogic(std::allocate_shared<UpdateHook<SnowballProjectile>>(
        PoolAllocator<UpdateHook<SnowballProjectile>>::Shared(),
        std::static_pointer_cast<SnowballProjectile>(shared_from_this())));
    snowballId_ = snowballSystem_->AddSnowball(shooter, *this, *config, *state);
}

// Switching the navigation agent off here is paired with switching it on again in
// PerformOnHitEffects. Units without an agent are caught all the same.
void SnowballProjectile::Absorb(Unit& unit) {
    if (unit.NavigationAgent) {
        unit.NavigationAgent->SetEnabled(false);
    }
    absorbedUnits_.push_back(&unit);
    OnAbsorb.Invoke(unit);
}

// Trades only reserved capacity: with both lists empty no unit can be lost or gained, and when
// either one holds units nothing happens.
void SnowballProjectile::SwapAbsorbedRoom(std::vector<Unit*>& room) {
    if (absorbedUnits_.empty() && room.empty()) {
        absorbedUnits_.swap(room);
    }
}

// Leaving the map counts as a hit, which ends the roll early. The height is set to zero first, so
// only the ground position is tested.
void SnowballProjectile::UpdateBallistic() {
    if (!locationManager_->IsPointWithinBounds(VectorExtensions::WithY(Ballistic->Position(), F64::Zero))) {
        Ballistic->ForceHitEvent();
    }
}

// Frees the caught units before the system forgets the snowball. Unlike the claws, this does not
// ask whether the war is still running, so navigation comes back after the war too.
void SnowballProjectile::PerformOnHitEffects(::Battle::Ballistic& /*ballistic*/) {
    for (Unit* unit : absorbedUnits_) {
        if (unit->NavigationAgent) {
            unit->NavigationAgent->SetEnabled(true);
        }
    }
    absorbedUnits_.clear();
    snowballSystem_->RemoveSnowball(snowballId_);
}

// Stone.

void StoneProjectile::SetSettings(const RangeProjectileSettings& settings) {
    RangeProjectile::SetSettings(settings);
    // The base class takes the settings in general form; the two delays exist only in the stone's
    // own type, so settings of another kind are refused.
    const auto* own = dynamic_cast<const StoneProjectileSettings*>(&settings);
    if (own == nullptr) {
        throw Ember::InvalidCastException("StoneProjectile: the pivot's projectile settings are not \"Stone\"");
    }
    delayStopFollowPivot_ = own->DelayStopFollowPivot;
    delayBeforeDealingDamage_ = own->DelayBeforeDealingDamage;
}

void StoneProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    battleTimeManager_ = serviceLocator.GetInstance<BattleTimeManager>();
    summonProjectileService_ = serviceLocator.GetInstance<SummonProjectileService>();
    locationManager_ = serviceLocator.GetInstance<LocationWrap>();
    unitPiercingAoeSystem_ = serviceLocator.GetInstance<UnitPiercingAoeSystem>();
}

void StoneProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, F64Vec3 arrowPosition,
                                           F64Quat arrowRotation, Unit* source, Unit* target, F64 targetHeight,
                                           std::optional<F64Vec3> targetPosition, std::optional<F64> durPerMeter) {
    RangeProjectile::SetContentBallistics(sharedDataPivot, arrowPosition, arrowRotation, source, target, targetHeight,
                                          targetPosition, durPerMeter);
    Ballistic->SetExtraLogic(std::allocate_shared<FlightHooks<StoneProjectile>>(
        PoolAllocator<FlightHooks<StoneProjectile>>::Shared(),
        std::static_pointer_cast<StoneProjectile>(shared_from_this())));
    // Both delays count from the launch. Launched at 20 with delays of 0.5 and 0.8, the waiter is
    // built with 20.5 and piercing may start after 20.8.
    const F64 now = battleTimeManager_->time;
    ballisticWaiter_.emplace(now + delayStopFollowPivot_);
    dealDamageTs_ = now + delayBeforeDealingDamage_;
}

// Supplies what the flight later needs: UpdateBallistic throws without source and target once
// piercing is due, and PerformOnHitEffects throws without source and troop. The source given to
// SetContentBallistics is not stored there, so this call is needed as well.
void StoneProjectile::SetUnitView(const ::Model::Configs::TroopsConfig* summonedTroop, Unit* source, Unit* target,
                                  F64 speed) {
    summonedTroop_ = summonedTroop;
    source_ = source;
    target_ = target;
    Speed = speed;
}

// Before the first SetContentBallistics there is no waiter, and the answer is false.
bool StoneProjectile::IsWait(F64 time) { return ballisticWaiter_.has_value() && ballisticWaiter_->IsWait(time); }

void StoneProjectile::UpdateBallistic() {
    const F64 now = battleTimeManager_->time;
    // Checked before the damage start, so a stone already outside the map never begins piercing in
    // that step.
    if (!locationManager_->IsPointWithinBounds(VectorExtensions::WithY(Ballistic->Position(), F64::Zero))) {
        Ballistic->ForceHitEvent();
        return;
    }
    // An id of zero or more means piercing is already registered, so it starts only once. The
    // comparison is strict: with a start time of 20.8, a step at exactly 20.8 still waits and the
    // next later one starts it.
    if (arrowId_ >= 0 || !(dealDamageTs_ < now)) {
        return;
    }
    if (source_ == nullptr || target_ == nullptr) {
        throw Ember::InvalidOperationException(
            "StoneProjectile: the shooter set no source and target before the stone started piercing");
    }
    // The callback holds the stone weakly, so the registration does not keep it alive, and a hit
    // reported after it is gone raises no event.
    arrowId_ = unitPiercingAoeSystem_->AddArrow(
        *source_, Ballistic, EffectAmount, AoeRadius, target_->Group,
        [weak = std::weak_ptr<RangeProjectile>(weak_from_this())](Unit& unit) {
            if (const auto stone = std::static_pointer_cast<StoneProjectile>(weak.lock())) {
                stone->OnTargetDamaged.Invoke(unit);
            }
        },
        AttackType, State, UnmodifiedDamage, true, true);
}

void StoneProjectile::PerformOnHitEffects(::Battle::Ballistic& /*ballistic*/) {
    if (source_ == nullptr || summonedTroop_ == nullptr) {
        throw Ember::InvalidOperationException("StoneProjectile: the shooter set no troop to summon before it landed");
    }
    // A stone that left the map is also made to hit, so its position is first moved to the closest
    // point of the flag bounds. The troops get the source's height, not the stone's.
    const F64Vec3 landing =
        VectorExtensions::WithY(locationManager_->GetClosestPointToFlagBounds(Ballistic->Position()), source_->Position.Y());
    // The troops are spawned while the stone is still in use; its damage is stopped and the
    // projectile released only afterwards.
    summonProjectileService_->SpawnTroops(*source_, *summonedTroop_, landing);
    StopDealingDamage();
    // The base hit releases it once more; that second deactivation finds no flight.
    Release();
}

// Shared by landing, cancelling and restoring. A negative id means there is no piercing arrow to
// remove.
void StoneProjectile::StopDealingDamage() {
    if (arrowId_ >= 0) {
        unitPiercingAoeSystem_->RemoveArrow(arrowId_);
    }
}

// Works only while the waiter still holds the stone; after that the call does nothing and the
// stone flies on. A cancelled stone is released without a hit from here, so this path summons no
// troops.
void StoneProjectile::CancelSwing() {
    if (!IsWait(battleTimeManager_->time)) {
        return;
    }
    StopDealingDamage();
    Release();
}

void StoneProjectile::Restore() { StopDealingDamage(); }

}  // namespace Battle
