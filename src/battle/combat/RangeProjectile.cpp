/*
 * Carries one shot from launch to hit. The settings, dependencies and content are stored first;
 * SetContentBallistics then fixes the aim point, starts a Ballistic and subscribes to its hit.
 * That hit comes back through OnHit, which deals the damage, runs the on-hit effects, releases the
 * projectile and publishes the event. Several members share their type's name, which is why the
 * types are written with ::Battle:: in front.
 */
#include "battle/combat/RangeProjectile.h"

#include "base/Exceptions.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/PoolAllocator.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

RangeProjectile::~RangeProjectile() = default;

void RangeProjectile::SetSettings(const RangeProjectileSettings& settings) {
    defaultSphereRadius_ = settings.DefaultSphereRadius;
    applyEffectsOnHit_ = settings.ApplyEffectsOnHit;
    isAddOneHeight_ = settings.IsAddOneHeight;
}

void RangeProjectile::SetDependencies(IServiceLocator& serviceLocator) {
    HealthService = serviceLocator.GetInstance<::Battle::HealthService>();
    EffectService = serviceLocator.GetInstance<::Battle::EffectService>();
    UnitAreaOfEffectSystem = serviceLocator.GetInstance<::Battle::UnitAreaOfEffectSystem>();
    bus_ = serviceLocator.GetInstance<IBattleServiceBus>();
    battleService_ = serviceLocator.GetInstance<IBattleService>();
    // Kept as a plain pointer and handed to the flight at launch, so the locator must outlive the
    // projectile's use of it.
    serviceLocator_ = &serviceLocator;
    battleRandom_ = serviceLocator.GetInstance<BattleRandom>();
}

// The effect configs and the attack state are kept as plain pointers and read only at the hit, so
// they must stay valid for the whole flight. Clearing the hit mark lets the next OnHit count.
void RangeProjectile::SetContent(F64 effectAmount, F64 stunTime, int32_t aoeAngle, F64 aoeRadius,
                                 std::optional<std::string> attackType,
                                 const ::Model::Configs::EffectConfig* sourceEffect,
                                 const ::Model::Configs::EffectConfig* targetEffect, bool isDefaultAttack,
                                 AttackMachineState* state, F64 unmodifiedDamage, bool isHeal) {
    EffectAmount = effectAmount;
    StunTime = stunTime;
    AoeAngle = aoeAngle;
    AoeRadius = aoeRadius;
    AttackType = std::move(attackType);
    SourceEffect = sourceEffect;
    TargetEffect = targetEffect;
    IsDefaultAttack = isDefaultAttack;
    State = state;
    UnmodifiedDamage = unmodifiedDamage;
    IsHeal = isHeal;
    isHitCalled_ = false;
}

void RangeProjectile::SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, F64Vec3 arrowPosition,
                                           F64Quat arrowRotation, Unit* source, Unit* target, F64 targetHeight,
                                           std::optional<F64Vec3> targetPosition, std::optional<F64> durPerMeter) {
    if (serviceLocator_ == nullptr) {
        throw Ember::InvalidOperationException("The projectile is launched before its dependencies are set.");
    }
    // The random draw happens only when no aim point is given; a caller that passes one leaves the
    // random sequence untouched and needs no target here. With a target at (4, 0, 6), no scatter
    // and the added height, the aim is (4, 1, 6).
    if (!targetPosition) {
        if (target == nullptr) {
            throw Ember::ArgumentNullException("target");
        }
        const F64Vec3 scatter = battleRandom_->insideUnitSphere() * defaultSphereRadius_;
        targetPosition = target->Position + scatter + (isAddOneHeight_ ? F64Vec3::up : F64Vec3::zero);
    }
    // A height of exactly zero means none was given and keeps the aim's own. Any other value
    // replaces it: 3 turns (4, 1, 6) into (4, 3, 6). This precedes the distance, so the flight is
    // measured to the final point.
    if (targetHeight != F64::Zero) {
        targetPosition = F64Vec3(targetPosition->X(), targetHeight, targetPosition->Z());
    }
    const F64 distance = F64Vec3::Distance(arrowPosition, *targetPosition);
    Ballistic = CreateBallistic(sharedDataPivot.BallisticSettings);
    Ballistic->Initialize(distance, source, sharedDataPivot.ProjectileBehaviourType, target, arrowPosition,
                          arrowRotation, *targetPosition, *serviceLocator_, durPerMeter, true, true);
    ListenToFlight();
}

void RangeProjectile::ListenToFlight() {
    // The projectile must already be owned by a shared_ptr, or shared_from_this throws. From here
    // it owns itself, and only Release breaks that cycle.
    inFlight_ = shared_from_this();
    // The handler holds a weak reference because the projectile owns the flight that stores it; a
    // strong one would form a second cycle that Release doesn't break.
    Ballistic->AddOnHit([weak = weak_from_this()](::Battle::Ballistic& ballistic) {
        if (const std::shared_ptr<RangeProjectile> projectile = weak.lock()) {
            projectile->OnHit(ballistic);
        }
    });
}

std::shared_ptr<::Battle::Ballistic> RangeProjectile::CreateBallistic(const BallisticSharedDataSettings& settings) {
    return std::allocate_shared<::Battle::Ballistic>(PoolAllocator<::Battle::Ballistic>::Shared(),
                                                     settings.BallisticUpPerMeter, settings.MinBallisticUp,
                                                     settings.DurationPerMeter, 0);
}

void RangeProjectile::OnHit(::Battle::Ballistic& ballistic) {
    if (isHitCalled_) {
        return;
    }
    // Marked before any damage is dealt, so a hit reported again while the steps below run is
    // ignored.
    isHitCalled_ = true;
    // Release drops the projectile's hold on itself, yet the event afterwards still points to it.
    // This reference keeps it alive until the publish returns.
    const std::shared_ptr<RangeProjectile> keep = weak_from_this().lock();
    PerformDamage(ballistic);
    PerformOnHitEffects(ballistic);
    // Released before the event, so subscribers see IsAlive as false and the flight already
    // inactive.
    Release();
    if (bus_) {
        bus_->Publish(BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventProjectileHit(this));
    }
}

void RangeProjectile::Release() {
    // This may be the last reference: it goes when the release is done.
    const std::shared_ptr<RangeProjectile> inFlight = std::move(inFlight_);
    IsAlive = false;
    if (Ballistic) {
        Ballistic->SetActive(false);
    }
}

// Once the war has stopped a hit deals no damage and applies no effects from here, but OnHit still
// goes on to its remaining steps.
void RangeProjectile::PerformDamage(::Battle::Ballistic& ballistic) {
    if (!battleService_ || !battleService_->IsWarRunning()) {
        return;
    }
    const ::Model::Configs::EffectConfig* sourceEffect = applyEffectsOnHit_ ? SourceEffect : nullptr;
    const ::Model::Configs::EffectConfig* targetEffect = applyEffectsOnHit_ ? TargetEffect : nullptr;
    // Zero counts as an area; only a negative radius takes the single-target path below. An area
    // hit is centred on the flight's target position, not on the target unit, and hands its
    // effects to the area system.
    if (AoeRadius >= F64::Zero) {
        if (ballistic.SourceCharacter == nullptr) {
            throw Ember::NullReferenceException("An area hit needs the shooting unit.");
        }
        UnitAreaOfEffectSystem->AddAoe(EffectAmount, AoeRadius, ballistic.TargetPosition(), *ballistic.SourceCharacter,
                                       ballistic.TargetGroup, StunTime, AttackType, IsDefaultAttack, State,
                                       UnmodifiedDamage, AoeAngle, std::nullopt, false, sourceEffect, targetEffect,
                                       false, IsHeal, false);
        return;
    }
    // Effects go on before the damage, so they are already applied when the health service handles
    // the hit.
    ApplyEffects(ballistic.SourceCharacter, ballistic.TargetCharacter, sourceEffect, targetEffect);
    HealthService->Damage(::Battle::Damage(ballistic.SourceCharacter, ballistic.TargetCharacter, EffectAmount,
                                           AttackType, IsDefaultAttack, State, UnmodifiedDamage, false));
}

void RangeProjectile::ApplyEffects(Unit* sourceUnit, Unit* targetUnit,
                                   const ::Model::Configs::EffectConfig* sourceEffect,
                                   const ::Model::Configs::EffectConfig* targetEffect) {
    EffectService->ApplyEffect(sourceUnit, sourceUnit, sourceEffect);
    EffectService->ApplyEffect(targetUnit, targetUnit, targetEffect);
}

}  // namespace Battle
