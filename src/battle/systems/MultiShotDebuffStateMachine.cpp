/*
 * Fires one projectile at each unit in the state's target list when the swing lands, then empties
 * that list. The targets are first reported as taken, then copied into a working list, and each
 * shot is checked, given its config and announced on the bus before the next one leaves.
 * Initialize has to run first, since the attack uses the three services it looks up.
 */
#include "battle/systems/MultiShotDebuffStateMachine.h"

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/UnitMultiShotDebuffSystem.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;

void MultiShotDebuffStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitAttackStateMachine::Initialize(locator);
    unitMultiShotDebuffSystem_ = locator.GetInstance<UnitMultiShotDebuffSystem>().get();
    busPublisher_ = locator.GetInstance<IBattleServiceBus>().get();
    helperShoot_ = locator.GetInstance<DefaultShootProjectileHelper>().get();
}

void MultiShotDebuffStateMachine::PerformAttack(MultiShotDebuffMachineState& state) {
    Unit& shooter = state.Owner();
    const auto& config = state.Config();
    const auto* info = config.AbilityInfoIdRef();
    const auto* sourceEffect = info != nullptr ? info->SourceEffectIdRef() : nullptr;
    const auto* targetEffect = info != nullptr ? info->TargetEffectIdRef() : nullptr;
    const F64 attack = F64::FromInt(config.Attack());
    // Done before the first shot, so a listener reached through Publish already finds these troops
    // taken.
    unitMultiShotDebuffSystem_->MakeNotAvailableToTarget(state.MultipleTargets);
    // A copy: the shots' listeners may change the list.
    std::vector<Unit*> targets;
    const bool outer = !shooting_;
    if (outer) {
        // The outermost volley borrows the buffer kept in volley_, so the assign below can reuse
        // its capacity. A nested call finds shooting_ set and fills a fresh vector instead.
        targets.swap(volley_);
        shooting_ = true;
    }
    targets.assign(state.MultipleTargets.begin(), state.MultipleTargets.end());
    const std::string key(RangePivotKey);
    for (Unit* target : targets) {
        auto shot = helperShoot_->ShootProjectile(key, shooter, target, attack, F64::Neg1, 0, F64::Zero,
                                                  config.AttackType(), sourceEffect, targetEffect, false, &state,
                                                  attack, std::nullopt, std::nullopt, false, std::nullopt);
        auto projectile = std::dynamic_pointer_cast<MultiShotDebuffProjectile>(shot.Projectile);
        if (projectile == nullptr) {
            // A shot of the wrong kind is already on its way: it must not land.
            if (shot.Projectile != nullptr) {
                shot.Projectile->Release();
            }
            throw Ember::ArgumentException("MultiShotDebuffStateMachine: invalid projectile type in unit source [" +
                                           (shooter.Config ? shooter.Config->Key() : std::string()) + "]");
        }
        // Set before the event goes out, so listeners get a projectile that already has its
        // config.
        projectile->Config = &config;
        ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventMultiShotDebuffStateMachineShoot event(
            &shooter, projectile.get(), key);
        busPublisher_->Publish(event);
    }
    if (outer) {
        // Cleared before it is handed back, so volley_ keeps its capacity between volleys but no
        // unit pointers.
        targets.clear();
        targets.swap(volley_);
        shooting_ = false;
    }
    // A nested volley on the same state empties this list too, which the outer loop survives
    // because it walks its own copy.
    state.MultipleTargets.clear();
}

}  // namespace Battle
