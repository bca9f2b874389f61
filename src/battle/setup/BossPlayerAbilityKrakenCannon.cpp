/*
 * Fires a cannon shot at the boss as a chain of timers. ApplyAbility schedules the explosion and
 * the later restore; Explode disables the boss, cuts its attacks short and damages it; Restore
 * enables it again. Unless the boss is busy with some other special attack, Explode also schedules
 * Throw, which scatters the eaten units, and Release, which frees them. StartBattle has to find
 * the boss first: without one the shot is still fired and announced, but the explosion has no
 * effect.
 */
#include "battle/setup/BossPlayerAbilityKrakenCannon.h"

#include "base/Guid.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/TemplateUnit.h"
#include "battle/systems/TentacleGrabSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "config/battle/StatAliasConfig.h"
#include "records/army/SquadType.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityKrakenCannonConfig;
using ::Model::Configs::AbilityTentacleConfig;
namespace Kraken = BusEvents::Abilities::Kraken;

// The services taken with get() are not owned, so the locator must keep them alive as long as this
// ability. The template unit stands on the player's side and serves as the source of the damage,
// as no unit on the field fires the shot.
BossPlayerAbilityKrakenCannon::BossPlayerAbilityKrakenCannon(const AbilityKrakenCannonConfig& ability, F64 cooldown,
                                                             IServiceLocator& locator)
    : BossPlayerAbility(ability, cooldown, locator),
      healthService_(locator.GetInstance<HealthService>().get()),
      attackStateService_(locator.GetInstance<AttackStateService>().get()),
      centralizedTimerService_(locator.GetInstance<BattleTimerService>().get()),
      statService_(locator.GetInstance<StatService>().get()),
      bus_(locator.GetInstance<IBattleServiceBus>()),
      configManager_(locator.GetInstance<::Model::Configs::IConfigManager>()),
      animationService_(locator.GetInstance<IAnimationService>().get()),
      tentacleGrabSystem_(locator.GetInstance<TentacleGrabSystem>().get()),
      battleRandom_(locator.GetInstance<BattleRandom>().get()),
      moveService_(locator.GetInstance<IMoveService>().get()),
      abilityManager_(locator.GetInstance<AbilityManager>().get()),
      battlefieldService_(locator.GetInstance<BattlefieldService>().get()),
      cannonRestoreTimerId_("RestoreCannon_BossPlayerAbilityKrakenCannon"),
      explodeProjectileTimerId_("ExplodeProjectile_BossPlayerAbilityKrakenCannon"),
      throwUnitsTimerId_("ThrowUnits_BossPlayerAbilityKrakenCannon"),
      templateDamageSource_(
          TemplateUnit::Create(Ember::NewGuidString(), UnitDamageSourceKey, CharacterGroup::Player, locator)) {}

BossPlayerAbilityKrakenCannon::~BossPlayerAbilityKrakenCannon() { Unsubscribe(); }

void BossPlayerAbilityKrakenCannon::StartBattle() {
    // Cleared first, so a battle without a boss does not keep a pointer to the previous battle's
    // unit.
    bossUnit_ = nullptr;
    const Battlefield* battlefield = battlefieldService_->CurrentBattlefield();
    if (battlefield == nullptr) {
        return;
    }
    for (Unit* unit : battlefield->Units) {
        if (unit->Config && unit->Config->SquadType() == ::Meta::Army::SquadType::BOSS) {
            bossUnit_ = unit;
            return;
        }
    }
}

void BossPlayerAbilityKrakenCannon::Subscribe() {
    // The flag keeps repeated calls at one subscription and lets the destructor call Unsubscribe
    // whether or not it was done before.
    if (!isSubscribed_) {
        bus_->Subscribe<EventWarManagerWarEnded>(this, &BossPlayerAbilityKrakenCannon::OnWarEnded);
        isSubscribed_ = true;
    }
}

void BossPlayerAbilityKrakenCannon::Unsubscribe() {
    if (isSubscribed_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &BossPlayerAbilityKrakenCannon::OnWarEnded);
        isSubscribed_ = false;
    }
}

void BossPlayerAbilityKrakenCannon::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    // Drops a pending restore, so the boss is not enabled again after the war.
    centralizedTimerService_->Kill(cannonRestoreTimerId_, false);
}

void BossPlayerAbilityKrakenCannon::ApplyAbility() {
    // A new shot replaces the pending restore, so the delay counts from the latest firing: with a
    // delay of 5, shots at 0 and 3 restore the boss at 8. It runs from the firing and not from the
    // hit, so the boss stays disabled only for what is left after the projectile's flight.
    centralizedTimerService_->Kill(cannonRestoreTimerId_, false);
    centralizedTimerService_->RegisterDelayed(Ability->RestoreDelayF64(),
                                              Guarded([](BossPlayerAbilityKrakenCannon& self) { self.Restore(); }),
                                              cannonRestoreTimerId_);
    centralizedTimerService_->Kill(explodeProjectileTimerId_, true);
    centralizedTimerService_->RegisterDelayed(ExplodeProjectileDelay,
                                              Guarded([](BossPlayerAbilityKrakenCannon& self) { self.Explode(); }),
                                              explodeProjectileTimerId_);
    // Carries the flight time, so listeners can match it to the explosion.
    bus_->Publish(Kraken::EventKrakenCannonFired(ExplodeProjectileDelay));
}

void BossPlayerAbilityKrakenCannon::Explode() {
    if (bossUnit_ == nullptr) {
        return;
    }
    Unit& boss = *bossUnit_;
    // Decided before the states below are cut short.
    bool mustThrow = true;
    for (const auto& [key, state] : boss.SpecialAttackStateMachines) {
        const auto* info = state->Ability().AbilityInfoIdRef();
        // One running attack outside the throw abilities, or one without ability info, is enough
        // to prevent the throw. An idle boss, or one busy only with throw abilities, allows it;
        // the default attack has no say.
        if (state->IsAttacking() && (info == nullptr || !ThrowUnitsAbilities.Contains(info->Key()))) {
            mustThrow = false;
        }
    }
    const auto& aiDisabled = configManager_->StatAlias()->AiDisabled();
    // Without this alias the boss is not disabled, but its attacks are still cut short and the
    // damage is dealt.
    if (aiDisabled) {
        statService_->AddStat(boss, nullptr, *aiDisabled, 1);
    }
    auto stop = [](AttackMachineState& state) {
        // Cleared even for a state that is not attacking, so an attack already requested does not
        // begin; only a running one needs the reset.
        state.ShouldAttack = false;
        if (state.IsAttacking()) {
            state.Reset();
        }
    };
    if (boss.DefaultAttackState) {
        stop(*boss.DefaultAttackState);
    }
    for (const auto& [key, state] : boss.SpecialAttackStateMachines) {
        stop(*state);
    }
    const F64 amount(Ability->Attack());
    healthService_->Damage(
        Damage(templateDamageSource_.get(), &boss, amount, Ability->AttackType(), false, nullptr, amount, false));
    // May be null, so Throw and Release both test it before touching the eaten units.
    TentacleMachineState* state = AbilityManager::GetAbilityState<AbilityTentacleConfig, TentacleMachineState>(boss);
    if (mustThrow) {
        // Throw waits for the swing and Release for the flight after it: with a swing of 0.8 and a
        // throw of 1.2 they run 0.8 and 2.0 after the hit.
        const F64 swing = animationService_->GetSwingDuration(boss, CharacterAnimationType::Ulta4);
        centralizedTimerService_->Kill(throwUnitsTimerId_, true);
        centralizedTimerService_->RegisterDelayed(
            swing, Guarded([state](BossPlayerAbilityKrakenCannon& self) { self.Throw(state); }), throwUnitsTimerId_);
        // An automatic id: nothing cancels an earlier release.
        centralizedTimerService_->RegisterDelayed(
            swing + ThrowDuration, Guarded([state](BossPlayerAbilityKrakenCannon& self) { self.Release(state); }));
    }
    bus_->Publish(Kraken::EventKrakenCannonHit(mustThrow, state, &boss));
}

void BossPlayerAbilityKrakenCannon::Restore() {
    if (bossUnit_ == nullptr) {
        return;
    }
    const auto& aiDisabled = configManager_->StatAlias()->AiDisabled();
    if (aiDisabled) {
        // Takes back the same amount of 1 that Explode added; the two must stay equal.
        statService_->RemoveStat(*bossUnit_, nullptr, *aiDisabled, 1);
    }
    AttackStateService::EnableAttack(*bossUnit_);
}

void BossPlayerAbilityKrakenCannon::Throw(TentacleMachineState* state) {
    if (state != nullptr) {
        for (Unit* unit : state->EatenUnits) {
            const F64Vec2 u = battleRandom_->insideUnitCircle();
            // A random point of the unit circle is scaled and shifted, and its Y becomes the world
            // Z. With pivot (0, 10), radius 5 and draw (0.6, -0.8) the unit lands at (3, 0, 6).
            // Each unit takes its own draw, so the list order decides who lands where.
            const F64Vec2 landing = ThrowPivot + u * ThrowRadius;
            moveService_->Teleport(*unit, F64Vec3(landing.X(), F64::Zero, landing.Y()));
        }
    }
    // Published even when there was no state and nobody was moved.
    bus_->Publish(Kraken::EventKrakenUnitsThrown());
}

void BossPlayerAbilityKrakenCannon::Release(TentacleMachineState* state) {
    if (bossUnit_ != nullptr) {
        tentacleGrabSystem_->FreeUnits(*bossUnit_, false);
    }
    if (state != nullptr) {
        // Emptied only after FreeUnits, so the list is still filled during that call and during
        // the earlier throw.
        state->EatenUnits.clear();
    }
}

}  // namespace Battle
