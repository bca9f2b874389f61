/*
 * Gives the projectile kinds their own launch and landing behaviour on top of RangeProjectile.
 * SetDependencies fetches the battle services a kind needs, SetContentBallistics builds or extends
 * the flight held in Ballistic, and the landing arrives in PerformOnHitEffects, or in
 * PerformDamage for the tornado. The landing step then hands over to a service or system, which
 * applies the stun, puddle, debuff, burn or summon. That order is a precondition, because the
 * later steps use the service pointers and the flight set by the earlier ones. Values that the
 * shooter supplies, such as Config or the summoned troop, are checked only when a hit needs them,
 * and a missing one throws.
 */
#include "battle/combat/Projectiles.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DarknessRangeAttackService.h"
#include "battle/combat/GhostShipDebuffService.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/StunService.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/PoolAllocator.h"
#include "battle/systems/PoisonDebuffPuddlesSystem.h"
#include "battle/systems/TornadoSystem.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/systems/UnitDarknessDebuffAreaSystem.h"
#include "battle/systems/UnitMultiShotDebuffSystem.h"
#include "battle/systems/UnitPiercingAoeSystem.h"
#include "battle/systems/UnitPuddlesPoisonSystem.h"
#include "battle/systems/UnitRootsSystem.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/EffectService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityDarknessRangeConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityPoisonDebuffPuddlesConfig.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"
#include "config/battle/AbilityRootsConfig.h"
#include "config/battle/AbilityTeleportProjectileConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;

namespace {

// Used by the launches that build their flight themselves instead of calling the base launch. They
// dereference the locator when they initialize the flight, so a missing one has to stop them here
// with a readable error.
void RequireDependencies(const IServiceLocator* locator) {
    if (locator == nullptr) {
        throw Ember::InvalidOperationException("The projectile is launched before its dependencies are set.");
    }
}

// A missing battle service counts as no war, so the landings that ask here end quietly instead of
// dereferencing null.
bool IsWarRunning(const std::shared_ptr<IBattleService>& battleService) {
    return battleService != nullptr && battleService->IsWarRunning();
}

// The ability state a hand-over kind needs from its shooter.
template <class TConfig, class TState>
TState& RequireShooterState(Unit* source, std::string_view kind, std::string_view ability) {
    // The shooter is tested first because the lookup takes it by reference. Both failures throw,
    // so callers may use the returned reference without a test of their own. The puddles call this
    // at landing, the roots already at launch.
    if (source == nullptr) {
        throw Ember::InvalidOperationException(Ember::Format("{0}: the projectile has no shooter", kind));
    }
    TState* state = AbilityManager::GetAbilityState<TConfig, TState>(*source);
    if (state == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("{0}: unit [{1}] has no {2} ability", kind, source->ToLogString(), ability));
    }
    return *state;
}

// Turns the optional shooter of a launch into a reference for the piercing system. The kind is the
// projectile's type name, so the message tells which projectile was launched without a shooter.
Unit& RequireSource(Unit* source, std::string_view kind) {
    if (source == nullptr) {
        throw Ember::ArgumentNullException("source", Ember::Format("{0}: a piercing arrow needs its shooter", kind));
    }
    return *source;
}

}  // namespace

// Follow-target.

void FollowTargetProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot,
                                                  F64Vec3 arrowPosition, F64Quat arrowRotation, Unit* source,
                                                  Unit* target, F64 targetHeight,
                                                  std::optional<F64Vec3> /*targetPosition*/,
                                                  std::optional<F64> durPerMeter) {
    RequireDependencies(serviceLocator_);
    if (target == nullptr) {
        throw Ember::ArgumentNullException("target");
    }
    // The distance runs to the target's position without the height offset, which goes to the
    // flight separately. With the arrow at (0, 0, 0), the target at (3, 0, 4), a target height of
    // 2 and IsUseOffset true, the distance is 5 and the offset is (0, 2, 0).
    const F64 distance = F64Vec3::Distance(arrowPosition, target->Position);
    const F64Vec3 offset = IsUseOffset() ? F64Vec3::up * targetHeight : F64Vec3::zero;
    const BallisticSharedDataSettings& arc = sharedDataPivot.BallisticSettings;
    // The pool allocator supplies one block for both the flight and its reference count, so a
    // launch needs no separate allocation for the count.
    Ballistic = std::allocate_shared<BallisticFollow>(PoolAllocator<BallisticFollow>::Shared(), arc.BallisticUpPerMeter,
                                                      arc.MinBallisticUp, arc.DurationPerMeter, offset, 0);
    Ballistic->Initialize(distance, source, sharedDataPivot.ProjectileBehaviourType, target, arrowPosition,
                          arrowRotation, target->Position, *serviceLocator_, durPerMeter, true, true);
    ListenToFlight();
}

// Null until a launch has created the flight, so callers have to test the result.
Unit* FollowTargetProjectile::Target() const { return Ballistic ? Ballistic->TargetCharacter : nullptr; }

// Piercing arrows.

void GhostShipProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    // The base fetches its own services first. This has to run before SetContentBallistics, which
    // uses the piercing system without a null test.
    RangeProjectile::SetDependencies(serviceLocator);
    ghostShipDebuffService_ = serviceLocator.GetInstance<GhostShipDebuffService>();
    unitPiercingAoeSystem_ = serviceLocator.GetInstance<UnitPiercingAoeSystem>();
}

// Flies as the base projectile does and registers the same flight as a piercing arrow. The base
// call must come first, because it provides the Ballistic whose pointer and target group are
// passed on. The returned number is kept so that the landing can remove exactly this arrow.
void GhostShipProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, F64Vec3 arrowPosition,
                                               F64Quat arrowRotation, Unit* source, Unit* target, F64 targetHeight,
                                               std::optional<F64Vec3> targetPosition,
                                               std::optional<F64> durPerMeter) {
    RangeProjectile::SetContentBallistics(sharedDataPivot, arrowPosition, arrowRotation, source, target, targetHeight,
                                          targetPosition, durPerMeter);
    arrowId_ = unitPiercingAoeSystem_->AddArrow(
        RequireSource(source, ProjectileTypeName()), Ballistic, EffectAmount, AoeRadius, Ballistic->TargetGroup,
        [weak = std::weak_ptr<RangeProjectile>(weak_from_this())](Unit& unit) {
            // The callback holds the projectile weakly, so the piercing system does not keep it
            // alive through it. Once the projectile is gone, lock gives null and the callback does
            // nothing.
            if (const auto projectile = std::static_pointer_cast<GhostShipProjectile>(weak.lock())) {
                projectile->OnUnitDamaged(unit);
            }
        },
        AttackType, State, UnmodifiedDamage, true, true);
}

// Runs once per callback from the piercing system, not at the landing. Config is tested here
// rather than at launch, so the shooter may still set it after SetContentBallistics. The debuff
// goes on before the event, so listeners are told after AddDebuff has returned.
void GhostShipProjectile::OnUnitDamaged(Unit& unit) {
    if (Config == nullptr) {
        throw Ember::InvalidOperationException("GhostShipProjectile: the shooter set no piercing ship config");
    }
    ghostShipDebuffService_->AddDebuff(Ballistic->SourceCharacter, &unit, *Config);
    OnTargetDamaged.Invoke(unit);
}

// The landing ends the piercing. The parameter type is written with its namespace because the
// member Ballistic hides the class name in these classes.
void GhostShipProjectile::PerformOnHitEffects(::Battle::Ballistic& /*ballistic*/) {
    unitPiercingAoeSystem_->RemoveArrow(arrowId_);
}

void RangeProjectilePierce::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    unitPiercingAoeSystem_ = serviceLocator.GetInstance<UnitPiercingAoeSystem>();
}

// Works like the ghost ship's launch with two differences: the group to damage is the opposite of
// the shooter's own group instead of the flight's target group, and the callback only raises the
// event, with no debuff.
void RangeProjectilePierce::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot,
                                                 F64Vec3 arrowPosition, F64Quat arrowRotation, Unit* source,
                                                 Unit* target, F64 targetHeight,
                                                 std::optional<F64Vec3> targetPosition,
                                                 std::optional<F64> durPerMeter) {
    RangeProjectile::SetContentBallistics(sharedDataPivot, arrowPosition, arrowRotation, source, target, targetHeight,
                                          targetPosition, durPerMeter);
    // Checked before the registration because the shooter's group is read for one of the
    // arguments.
    Unit& shooter = RequireSource(source, ProjectileTypeName());
    arrowId_ = unitPiercingAoeSystem_->AddArrow(
        shooter, Ballistic, EffectAmount, AoeRadius, Invert(shooter.Group),
        [weak = std::weak_ptr<RangeProjectile>(weak_from_this())](Unit& unit) {
            if (const auto projectile = std::static_pointer_cast<RangeProjectilePierce>(weak.lock())) {
                projectile->OnTargetDamaged.Invoke(unit);
            }
        },
        AttackType, State, UnmodifiedDamage, true, true);
}

// Takes the arrow out of the piercing system by the number stored at launch, so it stops damaging
// units when it lands.
void RangeProjectilePierce::PerformOnHitEffects(::Battle::Ballistic& /*ballistic*/) {
    unitPiercingAoeSystem_->RemoveArrow(arrowId_);
}

// Stun and multi-shot debuff.

void RangeStunProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    stunService_ = serviceLocator.GetInstance<StunService>();
}

void RangeStunProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    // The stun service keeps its own war check.
    stunService_->AddStun(ballistic.SourceCharacter, ballistic.TargetCharacter, StunTime, SourceEffect, TargetEffect);
}

void MultiShotDebuffProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    unitMultiShotDebuffSystem_ = serviceLocator.GetInstance<UnitMultiShotDebuffSystem>();
}

// A missing target, or one that cannot take the debuff, ends the hit before Config is looked at. A
// missing Config or shooter therefore throws only when the debuff would really be applied.
void MultiShotDebuffProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    Unit* target = ballistic.TargetCharacter;
    if (target == nullptr || !target->CanBeMultiShotDebuffPApplied()) {
        return;
    }
    if (Config == nullptr || ballistic.SourceCharacter == nullptr) {
        throw Ember::InvalidOperationException("MultiShotDebuffProjectile: the shooter set no config or no source");
    }
    unitMultiShotDebuffSystem_->ApplyDebuff(*target, *ballistic.SourceCharacter, *Config);
}

// Ray poison.

void RayPoisonProjectile::SetSettings(const RangeProjectileSettings& settings) {
    RangeProjectile::SetSettings(settings);
    // The pointer form of the cast yields null for settings of another kind, which lets the method
    // throw an error that names the expected settings. The base has already taken the shared part
    // by then.
    const auto* own = dynamic_cast<const RayPoisonProjectileSettings*>(&settings);
    if (own == nullptr) {
        throw Ember::InvalidCastException("RayPoisonProjectile: the pivot's projectile settings are not \"RayPoison\"");
    }
    targetOffset_ = own->TargetOffset;
}

void RayPoisonProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    abilityRestrictionService_ = serviceLocator.GetInstance<AbilityRestrictionService>();
    effectService_ = serviceLocator.GetInstance<::Battle::EffectService>();
}

// Builds a flight only to have something that can hit; the hit is raised before this method
// returns. The height and the aim point from the caller are ignored: the aim is the target's
// position plus the offset from SetSettings, which must therefore have run. A target at (2, 0, 5)
// with an offset of (0, 1, 0) is aimed at (2, 1, 5).
void RayPoisonProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, F64Vec3 arrowPosition,
                                               F64Quat arrowRotation, Unit* source, Unit* target,
                                               F64 /*targetHeight*/, std::optional<F64Vec3> /*targetPosition*/,
                                               std::optional<F64> durPerMeter) {
    RequireDependencies(serviceLocator_);
    if (target == nullptr) {
        throw Ember::ArgumentNullException("target");
    }
    const F64Vec3 aim = target->Position + targetOffset_;
    const F64 distance = F64Vec3::Distance(arrowPosition, aim);
    const BallisticSharedDataSettings& arc = sharedDataPivot.BallisticSettings;
    Ballistic = std::allocate_shared<::Battle::Ballistic>(PoolAllocator<::Battle::Ballistic>::Shared(),
                                                          arc.BallisticUpPerMeter, arc.MinBallisticUp,
                                                          arc.DurationPerMeter, 0);
    // Neither turned off nor announced: the flight never reaches the ballistic system.
    Ballistic->Initialize(distance, source, sharedDataPivot.ProjectileBehaviourType, target, arrowPosition,
                          arrowRotation, aim, *serviceLocator_, durPerMeter, false, false);
    // Must stay between Initialize and ForceHitEvent: the flight has to exist before it is
    // listened to, and a hit raised earlier would find nobody listening.
    ListenToFlight();
    // Raises the hit at once, inside the launch. Whatever the hit reads, such as Restriction, has
    // to be set before SetContentBallistics is called.
    Ballistic->ForceHitEvent();
}

// Replaces the base step. The shooter gets its effect in either case; the restriction only holds
// back the effect on the target.
void RayPoisonProjectile::ApplyEffects(Unit* sourceUnit, Unit* targetUnit,
                                       const ::Model::Configs::EffectConfig* sourceEffect,
                                       const ::Model::Configs::EffectConfig* targetEffect) {
    effectService_->ApplyEffect(sourceUnit, sourceUnit, sourceEffect);
    if (!abilityRestrictionService_->HasRestriction(targetUnit, Restriction)) {
        effectService_->ApplyEffect(targetUnit, sourceUnit, targetEffect);
    }
}

// Tornado.

void TornadoProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    tornadoSystem_ = serviceLocator.GetInstance<TornadoSystem>();
}

// Does not call the base, which is how the tornado takes the place of the damage. The shooter,
// config and target position come from the ability state, so the spot where the projectile landed
// plays no part.
void TornadoProjectile::PerformDamage(::Battle::Ballistic& /*ballistic*/) {
    const auto* state = dynamic_cast<const TornadoMachineState*>(State);
    // The cast gives null both for an unset state and for a state of another type, so this one
    // test covers both.
    if (state == nullptr) {
        throw Ember::InvalidOperationException("TornadoProjectile: the projectile's state is not a tornado state");
    }
    ::Battle::Unit& unit = state->Unit();
    tornadoSystem_->AddAoe(unit, state->Config(), state->TargetPosition(), Invert(unit.Group));
}

// Teleport.

void TeleportProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    moveService_ = serviceLocator.GetInstance<IMoveService>();
    abilityManager_ = serviceLocator.GetInstance<AbilityManager>();
    animationServiceClient_ = serviceLocator.GetInstance<IAnimationService>();
    centralizedTimerService_ = serviceLocator.GetInstance<BattleTimerService>();
}

// Links the projectile to its shooter and to that shooter's teleport state. Until this has been
// called a landing does nothing, because PerformOnHitEffects returns while either pointer is null.
void TeleportProjectile::SetSourceUnit(Unit& sourceUnit) {
    sourceUnit_ = &sourceUnit;
    state_ = AbilityManager::GetAbilityState<::Model::Configs::AbilityTeleportProjectileConfig,
                                             TeleportProjectileMachineState>(sourceUnit);
    if (state_ == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("TeleportProjectile: unit [{0}] has no teleport projectile ability", sourceUnit.ToLogString()));
    }
}

void TeleportProjectile::PerformOnHitEffects(::Battle::Ballistic& /*ballistic*/) {
    // The tests are ordered so that each pointer is checked before it is used. The last one
    // compares this projectile with the one the state currently refers to: if the ability has shot
    // again in the meantime, the earlier projectile lands without teleporting anyone.
    if (battleService_ == nullptr || !battleService_->IsWarRunning() || sourceUnit_ == nullptr ||
        !sourceUnit_->IsActive() || state_ == nullptr || state_->Projectile.lock().get() != this) {
        return;
    }
    StartTeleport();
}

// First of three steps linked by timers: play the vanishing animation here, move the shooter in
// FinishTeleportIn, release it in FinishTeleportOut. Each animation is given the same duration as
// the timer that ends its step, so the two finish together.
void TeleportProjectile::StartTeleport() {
    const F64 duration = ::Model::Configs::ConfigExtensions::AspdTeleportInF64(state_->Config());
    animationServiceClient_->ResetAnimation(*sourceUnit_, CharacterAnimationType::Attack, false);
    animationServiceClient_->SetAnimation(*sourceUnit_, CharacterAnimationType::Ulta2, duration);
    // The timer's name is stored in the ability state, where code that holds the state can find
    // the running timer. An id text of 17 gives "teleportProjectile_17".
    state_->TeleportTimerId = Ember::Format("teleportProjectile_{0}", centralizedTimerService_->NewUniqueIdText());
    // The timer keeps the projectile until the teleport is over.
    auto self = std::static_pointer_cast<TeleportProjectile>(shared_from_this());
    centralizedTimerService_->RegisterDelayed(duration, [self] { self->FinishTeleportIn(); }, state_->TeleportTimerId);
    OnTeleportStarted.Invoke(*sourceUnit_);
}

// Runs when the first timer fires. It starts the second animation and its timer, then moves the
// shooter.
void TeleportProjectile::FinishTeleportIn() {
    const F64 duration = ::Model::Configs::ConfigExtensions::AspdTeleportOutF64(state_->Config());
    animationServiceClient_->SetAnimation(*sourceUnit_, CharacterAnimationType::Ulta3, duration);
    // The first timer has just fired, so its name is replaced by that of the timer registered
    // below. The state thus names the timer of the current step.
    state_->TeleportTimerId = Ember::Format("teleportProjectile_{0}", centralizedTimerService_->NewUniqueIdText());
    auto self = std::static_pointer_cast<TeleportProjectile>(shared_from_this());
    // Again captures a shared pointer, since the first timer's hold on the projectile ends with
    // its action and FinishTeleportOut still needs the object.
    centralizedTimerService_->RegisterDelayed(duration, [self] { self->FinishTeleportOut(); }, state_->TeleportTimerId);

    // Two points are kept: landed is the flight's real position, landing is where the shooter will
    // stand. A projectile at (4, 1.5, 7) gives a landing of (4, 0, 7). Both go to the event at the
    // end, so views can tell them apart.
    const F64Vec3 landed = Ballistic->Position();
    F64Vec3 landing = Core::Extensions::VectorExtensions::WithY(landed, F64::Zero);
    // A unit without a navigation agent goes straight to the ground point. With an agent, it is
    // enabled first and then asked, in the XZ plane, about the way to the landing; a reported hit
    // replaces the landing. If the ray to (4, 7) hits at (3, 6), the shooter is put at x 3 and z
    // 6.
    if (const auto& agent = sourceUnit_->NavigationAgent) {
        agent->SetEnabled(true);
        F64Vec2 hit;
        if (agent->raycast(Core::Extensions::VectorExtensions::XZ(landing), hit)) {
            landing = Core::Extensions::VectorExtensions::FromXZ(hit);
        }
    }
    moveService_->Teleport(*sourceUnit_, landing);
    OnTeleportFinishIn.Invoke(*sourceUnit_, landed, landing);
}

// Last step: the shooter's attack states are reset only after the second animation has had its
// full time.
void TeleportProjectile::FinishTeleportOut() { sourceUnit_->ResetAttackStates(); }

// Hand-overs to the shooter's ability.

void PoisonPuddleProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectileWithTrails::SetDependencies(serviceLocator);
    abilityManager_ = serviceLocator.GetInstance<AbilityManager>();
    unitPuddlesPoisonSystem_ = serviceLocator.GetInstance<UnitPuddlesPoisonSystem>();
}

// The war test comes before the state lookup, so a landing after the war returns without throwing
// even if the shooter lacks the ability. The radius comes from the projectile, position and target
// group from the flight, and count, interval, damage and attack type from the ability's config.
void PoisonPuddleProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    if (!IsWarRunning(battleService_)) {
        return;
    }
    auto& state = RequireShooterState<::Model::Configs::AbilityPoisonPuddlesConfig, PoisonPuddlesMachineState>(
        ballistic.SourceCharacter, ProjectileTypeName(), "poison puddles");
    const auto& config = state.Config();
    unitPuddlesPoisonSystem_->AddAoePuddle(*ballistic.SourceCharacter, AoeRadius, ballistic.Position(),
                                           ballistic.TargetGroup, config.PoisonCount(),
                                           ::Model::Configs::ConfigExtensions::PoisonIntervalF64(config),
                                           F64::FromInt(config.PoisonDamage()), config.AttackType(), state);
}

void PoisonDebuffPuddleProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    abilityManager_ = serviceLocator.GetInstance<AbilityManager>();
    poisonDebuffPuddlesSystem_ = serviceLocator.GetInstance<PoisonDebuffPuddlesSystem>();
}

void PoisonDebuffPuddleProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    if (!IsWarRunning(battleService_)) {
        return;
    }
    auto& state =
        RequireShooterState<::Model::Configs::AbilityPoisonDebuffPuddlesConfig, PoisonDebuffPuddlesMachineState>(
            ballistic.SourceCharacter, ProjectileTypeName(), "poison debuff puddles");
    // Unlike the plain poison puddle, no radius, count or damage is passed; the system is given
    // the ability state instead.
    poisonDebuffPuddlesSystem_->AddAoePuddle(*ballistic.SourceCharacter, ballistic.Position(), ballistic.TargetGroup,
                                             state);
}

void RootsProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectile::SetDependencies(serviceLocator);
    abilityManager_ = serviceLocator.GetInstance<AbilityManager>();
    damageOverTimeService_ = serviceLocator.GetInstance<DamageOverTimeService>();
    unitRootsSystem_ = serviceLocator.GetInstance<UnitRootsSystem>().get();
}

// Adds a second hit handler to the base flight and remembers both units and the shooter's roots
// state for the landing. A shooter without the roots ability fails here, at launch, and not at the
// hit.
void RootsProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, F64Vec3 arrowPosition,
                                           F64Quat arrowRotation, Unit* source, Unit* target, F64 targetHeight,
                                           std::optional<F64Vec3> targetPosition, std::optional<F64> durPerMeter) {
    RangeProjectile::SetContentBallistics(sharedDataPivot, arrowPosition, arrowRotation, source, target, targetHeight,
                                          targetPosition, durPerMeter);
    // After the base handler: the whole hit is over when the roots ability hears of it.
    Ballistic->AddOnHit([weak = std::weak_ptr<RangeProjectile>(weak_from_this())](::Battle::Ballistic& /*ballistic*/) {
        if (const auto projectile = std::static_pointer_cast<RootsProjectile>(weak.lock())) {
            // The projectile holds a shared pointer to itself from the first handler until now.
            // Moving it into a local empties the member, which would otherwise keep the object
            // alive forever, and still protects the projectile until the event has been raised.
            const auto kept = std::move(projectile->heldUntilRaised_);
            projectile->OnRootsProjectileHit.Invoke(*projectile);
        }
    });
    source_ = source;
    target_ = target;
    state_ = &RequireShooterState<::Model::Configs::AbilityRootsConfig, RootsMachineState>(source, ProjectileTypeName(),
                                                                                           "roots");
}

// Does the landing in three parts: keeps the projectile alive for the second handler, starts the
// damage over time, then shoots the next link of the chain. There is no war test.
void RootsProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    if (state_ == nullptr) {
        throw Ember::InvalidOperationException("RootsProjectile: the projectile landed before its flight was set up");
    }
    // The release may drop the last owner before the second handler runs.
    heldUntilRaised_ = shared_from_this();
    isReached_ = true;
    const auto& config = state_->Config();
    const auto* info = config.AbilityInfoIdRef();
    // The damage goes to the units remembered at launch, not to those read from the flight.
    // Without ability info both effects are passed as null.
    damageOverTimeService_->AddDot(damageOverTimeService_->NewContext(
        &config, target_, source_, config.Attack(), ::Model::Configs::ConfigExtensions::DamageIntervalF64(config),
        config.DamageCount(), config.AttackType(), info ? info->SourceEffectIdRef() : nullptr,
        info ? info->TargetEffectIdRef() : nullptr, nullptr, false, state_, F64::FromInt(config.Attack())));
    // A reference to the list in the ability state, so removing a link here is seen by the
    // projectiles that land later with the same state.
    auto& chain = state_->ProjectileInfos;
    if (chain.empty()) {
        return;
    }
    // Copied, not referenced: the shot below could change the list, and a reference to its first
    // element would then dangle.
    const RootsMachineState::ProjectileInfo next = chain.front();
    if (next.source == nullptr || next.target == nullptr) {
        throw Ember::InvalidOperationException("RootsProjectile: a link of the roots chain has no source or target");
    }
    unitRootsSystem_->ShootProjectile(*next.source, ballistic.Position(), *next.target);
    // Tested again because the shot may have emptied the list, and erasing from an empty vector is
    // undefined. The link is removed after its shot: with three links waiting, this landing shoots
    // the first and leaves two.
    if (!chain.empty()) {
        chain.erase(chain.begin());
    }
}

void SummonProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectileWithTrails::SetDependencies(serviceLocator);
    summonProjectileService_ = serviceLocator.GetInstance<SummonProjectileService>();
}

// Keeps only the addresses, so the troop config and the shooter must outlive the flight. It has to
// be called before the landing, which throws without them.
void SummonProjectile::SetSummonTroop(const ::Model::Configs::TroopsConfig& summonedTroop, Unit& sourceUnit) {
    summonedTroop_ = &summonedTroop;
    sourceUnit_ = &sourceUnit;
}

void SummonProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    if (summonedTroop_ == nullptr || sourceUnit_ == nullptr) {
        throw Ember::InvalidOperationException("SummonProjectile: the shooter set no troop to summon");
    }
    // Only the height is replaced, using the shooter's position at the moment of landing. A
    // landing at (5, 0.3, 2) with the shooter at height 0 spawns at (5, 0, 2).
    const F64Vec3 point = Core::Extensions::VectorExtensions::WithY(ballistic.Position(), sourceUnit_->Position.Y());
    summonProjectileService_->SpawnTroops(*sourceUnit_, *summonedTroop_, point);
}

void RangeFlameProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    RangeProjectileWithTrails::SetDependencies(serviceLocator);
    unitAreaOfEffectSystem_ = serviceLocator.GetInstance<::Battle::UnitAreaOfEffectSystem>();
    timerService_ = serviceLocator.GetInstance<BattleTimerService>();
}

// Stores the values of the burns for the landing. Without this call the count stays 0 and the
// flame lands without setting a fire.
void RangeFlameProjectile::SetContentDamage(F64 damage, F64 interval, int32_t count,
                                            std::optional<std::string> attackType) {
    damage_ = damage;
    interval_ = interval;
    count_ = count;
    attackType_ = std::move(attackType);
}

void RangeFlameProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    // With no radius or no ticks there is nothing to burn, so no timer is registered. These tests
    // come before the shooter test, so a missing shooter throws only when a fire would start.
    if (!IsWarRunning(battleService_) || AoeRadius <= F64::Zero || count_ <= 0) {
        return;
    }
    if (ballistic.SourceCharacter == nullptr) {
        throw Ember::InvalidOperationException("RangeFlameProjectile: the flame has no shooter");
    }
    // The burns carry their own values: a timer holding the projectile would close a cycle
    // through the services the projectile holds.
    // The area system keeps the burn's values, so the timer's action holds only its number.
    std::weak_ptr<::Battle::UnitAreaOfEffectSystem> areas = unitAreaOfEffectSystem_;
    // Everything a tick needs is copied from the projectile and the flight now, so later ticks
    // depend on neither. The position is put on the ground, at height 0.
    UnitAreaOfEffectSystem::Burn burn;
    burn.Damage = damage_;
    burn.Radius = AoeRadius;
    burn.Position = Core::Extensions::VectorExtensions::WithY(ballistic.Position(), F64::Zero);
    burn.Source = ballistic.SourceCharacter;
    burn.TargetGroup = ballistic.TargetGroup;
    burn.AttackType = attackType_;
    burn.IsDefaultAttack = IsDefaultAttack;
    burn.State = State;
    burn.UnmodifiedDamage = UnmodifiedDamage;
    burn.TicksLeft = count_;
    // The burn is moved into the area system, which returns the number the timer will use. Without
    // an area system the number is -1 and the timer's action does nothing.
    const int32_t number = unitAreaOfEffectSystem_ ? unitAreaOfEffectSystem_->KeepBurn(std::move(burn)) : -1;
    // A new number for each landing keeps the timer names apart: number 12 gives "rangeFlame_12".
    timerKey_.Assign("rangeFlame_").AppendNumber(timerService_->NewUniqueId());
    // The timer repeats count_ times, matching TicksLeft in the burn. A count of 3 with an
    // interval of 0.5 means three ticks, 0.5 apart.
    timerService_->RegisterEntry(
        interval_,
        [areas, number] {
            // After the war the area system ignores the remaining burns.
            if (const auto system = areas.lock(); system && number >= 0) {
                system->BurnTick(number);
            }
        },
        count_, timerKey_.View());
}

void UndeadMarkProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    FollowTargetProjectile::SetDependencies(serviceLocator);
    abilityManager_ = serviceLocator.GetInstance<AbilityManager>();
    timerService_ = serviceLocator.GetInstance<BattleTimerService>();
}

// Goes through the special attacks of the shooter, not of the unit that was hit, and shortens
// those that are cooling down.
void UndeadMarkProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    if (!IsWarRunning(battleService_) || ballistic.SourceCharacter == nullptr) {
        return;
    }
    for (const auto& entry : ballistic.SourceCharacter->SpecialAttackStateMachines) {
        AttackMachineState& state = *entry.second;
        F64 remaining;
        // The order matters: the timer name is optional and may be dereferenced only after it was
        // found present. An attack that is not cooling down, or whose timer is no longer known,
        // keeps its state.
        if (state.State() != AttackState::CoolDown || !state.CooldownTimerId ||
            !timerService_->TryGetRemaining(*state.CooldownTimerId, remaining)) {
            continue;
        }
        // Clamped so that the new cooldown cannot be negative: 10 left with a reduction of 4
        // becomes 6, while 3 left becomes 0.
        const F64 reduced = remaining - CooldownReduction;
        abilityManager_->SetInitialCooldown(state, reduced < F64::Zero ? F64::Zero : reduced, false);
    }
}

void DarknessMageProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    DarknessProjectile::SetDependencies(serviceLocator);
    darknessRangeAttackService_ = serviceLocator.GetInstance<DarknessRangeAttackService>();
}

// A target that is gone, inactive, immune or already under darkness is left alone, so a second
// shot neither stacks nor renews the debuff. Config and shooter are tested only after that, when
// the debuff is really going to be applied.
void DarknessMageProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    Unit* target = Target();
    if (target == nullptr || !target->IsActive() || ballistic.TargetCharacter == nullptr ||
        !ballistic.TargetCharacter->CanBeDarknessDebuffApplied() ||
        darknessRangeAttackService_->IsDarknessApplied(*target)) {
        return;
    }
    if (Config == nullptr || ballistic.SourceCharacter == nullptr) {
        throw Ember::InvalidOperationException("DarknessMageProjectile: the shooter set no darkness config or no source");
    }
    darknessRangeAttackService_->ApplyDarkness(*target, *ballistic.SourceCharacter, *Config);
}

void DarknessMageChargedProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    DarknessProjectile::SetDependencies(serviceLocator);
    unitDarknessDebuffAreaSystem_ = serviceLocator.GetInstance<UnitDarknessDebuffAreaSystem>();
}

// Needs no living target: the area is placed at the flight's target position and aimed at the
// group opposed to the shooter. For that reason a missing Config or shooter throws at every
// landing, unlike in the plain shot, where an unsuitable target returns first.
void DarknessMageChargedProjectile::PerformOnHitEffects(::Battle::Ballistic& ballistic) {
    if (Config == nullptr || ballistic.SourceCharacter == nullptr) {
        throw Ember::InvalidOperationException(
            "DarknessMageChargedProjectile: the shooter set no darkness config or no source");
    }
    Unit& source = *ballistic.SourceCharacter;
    unitDarknessDebuffAreaSystem_->AddAoe(source, DebuffAoeRadius, ballistic.TargetPosition(), Invert(source.Group),
                                          false, 360, *Config);
}

}  // namespace Battle
