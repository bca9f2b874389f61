/*
 * Carries out the undead attack and keeps the table of marked units. PerformAttack either hits one
 * target directly, marking it first when the swing count calls for it, or hands the swing to the
 * area system. AddEffect starts the poison and records who is to be rewarded; RemoveEffect takes
 * the mark off, called by the poison's callback or after a death. OnUnitKilled looks the dead unit
 * up in the table and shoots the reward projectile to the recorded owner.
 */
#include "battle/systems/UndeadAoeAttackService.h"

#include "base/Exceptions.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/SummonOwnersService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/UndeadAoeSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityUndeadAoeAttackConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using Model::Configs::AbilityUndeadAoeAttackConfig;
namespace ConfigExtensions = Model::Configs::ConfigExtensions;

const F64 UndeadAoeAttackService::ProjectileVfxSpeed = F64::FromInt(5);

namespace {

// "Range", the name of the ranged attack type.
constexpr std::string_view RangeAttackType = "Range";

// An ability without an info config yields null, meaning no effect, instead of failing.
const Model::Configs::EffectConfig* TargetEffectOf(const Model::Configs::IAbility& ability) {
    const auto* info = ability.AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

const Model::Configs::EffectConfig* SourceEffectOf(const Model::Configs::IAbility& ability) {
    const auto* info = ability.AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

}  // namespace

// Both handlers are bound to this object, so they have to leave the bus before it goes away.
UndeadAoeAttackService::~UndeadAoeAttackService() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitKilled>(this, &UndeadAoeAttackService::OnUnitKilled);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UndeadAoeAttackService::OnWarEnded);
    }
}

void UndeadAoeAttackService::Initialize(IServiceLocator& locator) {
    abilityManager_ = locator.GetInstance<AbilityManager>();
    undeadAoeSystem_ = locator.GetInstance<UndeadAoeSystem>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    damageOverTimeService_ = locator.GetInstance<DamageOverTimeService>();
    effectService_ = locator.GetInstance<EffectService>();
    helperShoot_ = locator.GetInstance<DefaultShootProjectileHelper>();
    healthService_ = locator.GetInstance<HealthService>();
    summonOwnersService_ = locator.GetInstance<SummonOwnersService>();
    bus_->Subscribe<EventUnitKilled>(this, &UndeadAoeAttackService::OnUnitKilled);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UndeadAoeAttackService::OnWarEnded);
}

void UndeadAoeAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit& unit = *parameters.Unit;
    // The state supplies the config, the attack value and the trigger count; a unit without it
    // cannot use this service, so that is an error and not a skipped attack.
    auto* state = AbilityManager::GetAbilityState<AbilityUndeadAoeAttackConfig, UndeadAoeAttackMachineState>(unit);
    if (state == nullptr) {
        throw Ember::InvalidOperationException("UndeadAoeAttackService: the unit [" + unit.Config->Key() +
                                               "] has no undead attack");
    }
    const AbilityUndeadAoeAttackConfig& config = state->Config();
    // Written as a negated comparison so that zero, negative and NaN radii all take the direct
    // path, which is also the only one that needs a target.
    if (!(config.AoeRadius() > 0.0f)) {
        if (parameters.Target == nullptr) {
            throw Ember::ArgumentNullException("target", "A direct undead hit needs its target");
        }
        Unit& target = *parameters.Target;
        effectService_->ApplyEffect(&unit, &target, SourceEffectOf(config));
        // Marking comes before the damage: if this very hit kills the target, OnUnitKilled already
        // finds it in the table and the owner still gets the projectile.
        if (IsApplyEffectToTarget(unit, *state)) {
            AddEffect(unit, target, TargetEffectOf(config), *state, config, config.PoisonDamage(),
                      ConfigExtensions::PoisonDamageIntervalF64(config), config.PoisonDamageCount(),
                      config.AttackType(), ConfigExtensions::CooldownReductionF64(config));
        }
        healthService_->Damage(Damage(&unit, &target, parameters.Damage, parameters.AttackType, true, state,
                                      F64::FromInt(state->Attack()), false));
        return;
    }
    // Every area swing reaches the boss once.
    undeadAoeSystem_->AddAoe(*state, parameters.Damage, ConfigExtensions::AoeRadiusF64(config), config.AttackType(),
                             F64::FromInt(state->Attack()), config.AoeAngle(), true);
}

// Marks once the attack count n has moved the configured number of swings past the last trigger
// count c. With a mark number of 3 and c = 3, n = 5 does not mark and n = 6 does.
bool UndeadAoeAttackService::IsApplyEffectToTarget(const Unit& source, const UndeadAoeAttackMachineState& state) const {
    const int32_t n = source.DefaultAttackState ? source.DefaultAttackState->AttackCount : 0;
    const int32_t c = state.CurrentTriggerCount;
    if (n > 0 && n >= c + state.Config().TriggerNumberMark()) {
        return true;
    }
    // Covers a trigger count that has already caught up with the current swing: with n = 6 and c =
    // 6 the unit still marks while its attack is running. A source without a default attack state
    // counts as n = 0.
    return state.IsAttacking() && n == c;
}

// Works on a copy of the target's entry, or on an empty one for a new target, and writes it back
// at the end.
void UndeadAoeAttackService::AddEffect(Unit& source, Unit& target, const Model::Configs::EffectConfig* targetEffect,
                                       AttackMachineState& state, const Model::Configs::IAbility& ability,
                                       int32_t damage, F64 interval, int32_t count,
                                       std::optional<std::string> attackType, F64 cooldownReduction) {
    AffectedUnitInfo info;
    affectedUnits_.TryGetValue(&target, info);
    // The marker and the owner are recorded only when the target does not carry the effect yet. If
    // A has marked it and B poisons it later, the poison is renewed but the reward stays with A's
    // side.
    if (!effectService_->HasEffect(&target, targetEffect)) {
        info.sourceUnit = &source;
        Unit* owner = summonOwnersService_->GetOwnerOfUnit(source);
        info.ownerSourceUnit = owner != nullptr ? owner : &source;
        info.targetEffect = targetEffect;
        info.cooldownReduction = cooldownReduction;
    }
    // Later poisons take the first one's config, so they prolong it instead of stacking.
    const Model::Configs::IAbility* config = info.dotContext ? info.dotContext->DotConfig : &ability;
    Unit* marked = &target;
    // The callback captures the target's pointer and not the table entry, since the entry may be
    // replaced or removed while the poison runs.
    auto context = damageOverTimeService_->NewContext(config, &target, &source, damage, interval, count,
                                                std::move(attackType), SourceEffectOf(ability), targetEffect,
                                                [this, marked] { RemoveEffect(*marked); }, false, &state,
                                                F64::FromInt(damage));
    damageOverTimeService_->AddDot(context);
    info.dotContext = context;
    // Without this the new poison and any new owner would be lost with the local copy.
    affectedUnits_.SetItem(&target, info);
}

// May be called for a unit whose mark is already gone, for example by a poison callback after the
// death was handled; the missing entry makes that a no-op. The copy keeps the source and effect
// readable independently of the table.
void UndeadAoeAttackService::RemoveEffect(Unit& unit) {
    AffectedUnitInfo info;
    if (!affectedUnits_.TryGetValue(&unit, info)) {
        return;
    }
    effectService_->RemoveEffect(&unit, info.sourceUnit, info.targetEffect);
    affectedUnits_.Remove(&unit);
}

void UndeadAoeAttackService::ShootVfxProjectile(Unit& owner, Unit& deadUnit, Unit& target, F64 cooldownReduction) {
    // The kept key, or a new one while an outer shot still holds it.
    std::string key = vfxKey_.empty() ? std::string(VfxProjectileParametersKey) : std::move(vfxKey_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly; a shot started
    // while this one is being announced then sees the empty key and builds its own.
    vfxKey_.clear();
    // Starts at the body's position with the height set to 1, so a body at (4, 0, 7) gives (4, 1,
    // 7).
    const auto start = Core::Extensions::VectorExtensions::WithY(deadUnit.Position, F64::One);
    const auto result = helperShoot_->ShootProjectile(key, owner, &target, F64::Zero, F64::Neg1, 0, F64::Zero,
                                                      std::string(RangeAttackType), nullptr, nullptr, false, nullptr,
                                                      F64::Zero, std::nullopt, std::nullopt, false, start);
    // The cast yields null when the helper returned no projectile or one of another type, and the
    // error comes before anything is announced.
    auto projectile = std::dynamic_pointer_cast<UndeadMarkProjectile>(result.Projectile);
    if (projectile == nullptr) {
        throw Ember::InvalidOperationException("UndeadMarkProjectile: invalid projectile type in unit source [" +
                                               deadUnit.Config->Key() + "]");
    }
    // Set before publishing, so listeners already see the reduction on the projectile.
    projectile->CooldownReduction = cooldownReduction;
    ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventUndeadMarkVfxShoot shot(&owner, projectile.get(),
                                                                                            std::move(key));
    bus_->Publish(shot);
    // Takes the string back from the event for the next shot. If an exception skipped this line,
    // the key would stay empty and the next call would build a new one.
    vfxKey_ = std::move(shot.ParametersKey);
}

void UndeadAoeAttackService::OnUnitKilled(EventUnitKilled& e) {
    if (e.Unit == nullptr || !affectedUnits_.ContainsKey(e.Unit)) {
        return;
    }
    Unit& dead = *e.Unit;
    // Copied, because the shot publishes an event and RemoveEffect erases the entry.
    const AffectedUnitInfo info = affectedUnits_.Item(&dead);
    // An owner that is no longer active gets no projectile, but the mark is still removed below.
    if (info.ownerSourceUnit != nullptr && info.ownerSourceUnit->IsActive()) {
        ShootVfxProjectile(*info.ownerSourceUnit, dead, *info.ownerSourceUnit, info.cooldownReduction);
    }
    RemoveEffect(dead);
}

// Poison callbacks arriving later find no entry, so RemoveEffect returns without using the stored
// pointers.
void UndeadAoeAttackService::OnWarEnded(EventWarManagerWarEnded& /*e*/) { affectedUnits_.Clear(); }

}  // namespace Battle
