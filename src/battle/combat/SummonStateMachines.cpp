/*
 * Carries out what the summoning abilities do at the hit and afterwards. Each PerformAttack gets
 * its squad from SummonProjectileService or shoots a projectile that stands for it. Work that
 * comes later runs on battle timers whose ids are kept in the ability's state, so that a Reset can
 * kill them. The last two parts form a chain: the darkness summon writes its mage into each raised
 * unit's state, and the after-death service needs that mage when the unit's wait is over.
 */
#include "battle/combat/SummonStateMachines.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/HeapEvents.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/DarknessRangeAttackService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/combat/SummonOwnersService.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/HealthService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/StatAliasConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::TroopsConfig;

namespace {

// The summoned troop of an ability row; a row without one is a design error.
template <class TConfig>
const TroopsConfig& SummonedTroop(const TConfig& config) {
    // Looked up at the hit, so a faulty row shows itself only when the ability is used.
    const TroopsConfig* troop = config.SummonedTroopIdRef();
    if (troop == nullptr) {
        throw Ember::GameDesignException(Ember::Format("The ability {0} names no summoned troop", config.Key()));
    }
    return *troop;
}

using AliasMember = const std::optional<std::string>& (::Model::Configs::StatAliasConfig::*)() const;

// The getter is passed as a member pointer, so one check serves several stats. A missing alias, an
// unset id and an empty id all throw; a caller that gets a result has a usable id. The role only
// names the stat in the error.
const std::string& AliasStatId(const Unit& unit, AliasMember member, std::string_view role) {
    if (unit.StatAlias != nullptr) {
        const std::optional<std::string>& id = (unit.StatAlias->*member)();
        if (id && !id->empty()) {
            return *id;
        }
    }
    throw Ember::GameDesignException(Ember::Format("The stat alias names no {0} stat", std::string(role)));
}

const std::string& InvulnerableStat(const Unit& unit) {
    return AliasStatId(unit, &::Model::Configs::StatAliasConfig::Invulnerable, "Invulnerable");
}

const std::string& CanNotMoveStat(const Unit& unit) {
    return AliasStatId(unit, &::Model::Configs::StatAliasConfig::CanNotMove, "CanNotMove");
}

}  // namespace

// Summon.

SummonStateMachine::SummonStateMachine() {
    // Only the state's list is dropped. A timer still pending has its own copy of the units and
    // brings them in all the same.
    AddStateChangeHandler(AttackState::PostAttack, AttackState::CoolDown,
                          [](SummonMachineState& state, AttackState, AttackState) { state.SummonedUnits.reset(); });
}

void SummonStateMachine::Initialize(IServiceLocator& locator) {
    summons_ = locator.GetInstance<SummonProjectileService>().get();
    timerService_ = locator.GetInstance<BattleTimerService>().get();
    owners_ = locator.GetInstance<SummonOwnersService>().get();
    pivots_ = locator.GetInstance<AbilityPivotSharedDataRegistry>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void SummonStateMachine::PerformAttack(SummonMachineState& state) {
    // A summon brings a new squad: what it allocates counts per event, not per step.
    const Ember::HeapEventScope summon;
    Unit& summoner = state.Owner();
    // Taken at the hit, so a summoner that moves during the delay does not shift its squad.
    const F64Vec3 centre = AbilityPivotStorageExtensions::GetPosition(*pivots_, summoner, std::string(PivotRootKey));
    // The units exist from here on, but stay inactive and off the battlefield until Spawn.
    std::vector<Unit*> units = summons_->CreateSquad(summoner, SummonedTroop(state.Config()), centre);
    // A fresh id for each use keeps two pending squads of one summoner apart.
    state.SummonTimer = Ember::Format("Summon_{0}", timerService_->NewUniqueIdText());
    // This copy must come before the timer's callback moves the list away.
    state.SummonedUnits = units;
    // Not tied to the summoner: a summoner dead by then still brings its squad in.
    timerService_->RegisterDelayed(
        state.Config().SummonDelayF64(),
        [this, &state, &summoner, units = std::move(units), id = state.SummonTimer] {
            // The state and the summoner are captured by reference, so both must still exist when
            // the timer runs.
            Spawn(state, summoner, units, id);
        },
        state.SummonTimer);
}

void SummonStateMachine::Spawn(SummonMachineState& state, Unit& summoner, const std::vector<Unit*>& units,
                               const std::string& timerId) {
    const Ember::HeapEventScope squadJoins;
    // Asked again after the delay, because the battlefield may have become inactive since the hit.
    // The squad is then not brought in and gets no recorded owner.
    Battlefield* battlefield = summons_->ActiveBattlefield();
    if (battlefield == nullptr) {
        return;
    }
    for (Unit* unit : units) {
        unit->SetIsActive(true);
        battlefield->AddUnit(*unit);
        owners_->AddSummonedUnit(*unit, summoner);
    }
    // Cleared only if it is still this use's id. If a first use stored Summon_7 and a second has
    // since stored Summon_8, the first timer must leave the field alone, or Reset could no longer
    // kill the second.
    if (state.SummonTimer == timerId) {
        state.SummonTimer.clear();
    }
}

// Summon multiple.

void SummonMultipleStateMachine::Initialize(IServiceLocator& locator) {
    summons_ = locator.GetInstance<SummonProjectileService>().get();
    timerService_ = locator.GetInstance<BattleTimerService>().get();
    pivots_ = locator.GetInstance<AbilityPivotSharedDataRegistry>().get();
    random_ = locator.GetInstance<BattleRandom>().get();
    animations_ = locator.GetInstance<IAnimationService>().get();
    stats_ = locator.GetInstance<StatService>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void SummonMultipleStateMachine::PerformAttack(SummonMultipleMachineState& state) {
    // New squads join: counted per event, not per step.
    const Ember::HeapEventScope summon;
    // Without an active battlefield the hit ends here: no random number is drawn and SummonStarted
    // is not called.
    Battlefield* battlefield = summons_->ActiveBattlefield();
    if (battlefield == nullptr) {
        return;
    }
    Unit& summoner = state.Owner();
    const std::string& unitKey = summoner.Config->Key();
    std::vector<const AbilityPivotSharedDataEntry*> areas;
    // All pivots are looked up before the first draw, so a missing one throws before any unit has
    // joined.
    for (int32_t i = 1; i <= AreasCount; ++i) {
        // Pivot ids count from 1 with two digits: area 3 has the root key followed by 03.
        const std::string pivotId = Ember::Format("{0}{1:d2}", std::string(PivotRootKey), i);
        const AbilityPivotSharedDataEntry* entry = pivots_->Get(unitKey, pivotId);
        if (entry == nullptr) {
            throw Ember::GameDesignException(
                Ember::Format("The unit {0} has no ability pivot {1} to summon at", unitKey, pivotId));
        }
        areas.push_back(entry);
    }
    const TroopsConfig& troop = SummonedTroop(state.Config());
    // Units of an earlier use must not stay listed, or this use's timer would take the freezing
    // stats off them again.
    state.SummonedUnits.clear();
    // Counts squads, not units; SquadsInArea says how many of them fall to each area.
    const int32_t numSummons = state.Config().NumSummons();
    for (int32_t area = 0; area < AreasCount; ++area) {
        const AbilityPivotSharedDataEntry& entry = *areas[static_cast<size_t>(area)];
        for (int32_t squad = 0; squad < SquadsInArea(numSummons, area); ++squad) {
            // x first, then z: the draw order is part of the result.
            const F64 halfX = entry.Size.X() / F64(2);
            const F64 x = random_->Range(-halfX, halfX);
            const F64 halfZ = entry.Size.Z() / F64(2);
            const F64 z = random_->Range(-halfZ, halfZ);
            // The offset is added in the summoner's own space and turned afterwards, so the areas
            // turn with the unit. Without rotation, a summoner at (10, 0, 5) and a local point (1,
            // 0, 2) give (11, 0, 7).
            const F64Vec3 local = entry.Position + F64Vec3(x, F64::Zero, z);
            const F64Vec3 point = summoner.Position + summoner.Rotation * local;
            const std::vector<Unit*> units = summons_->CreateSquad(summoner, troop, point);
            for (Unit* unit : units) {
                state.SummonedUnits.push_back(unit);
                BringIn(summoner, *unit, *battlefield);
            }
        }
    }
    // With no units there is no first one to take the delay from and nobody to free, so no timer
    // is made.
    if (!state.SummonedUnits.empty()) {
        state.SummonsReadyTimer = Ember::Format("SummonMultiple_{0}", timerService_->NewUniqueIdText());
        // One delay serves every squad: all units are of the same troop, so the first unit's spawn
        // animation stands for the rest.
        const F64 delay = animations_->GetAnimationDuration(*state.SummonedUnits.front(), CharacterAnimationType::Spawn);
        timerService_->RegisterDelayed(delay, [this, &state] { SummonsReady(state); }, state.SummonsReadyTimer);
    }
    state.SummonStarted();
}

// Puts a unit on the battlefield frozen: it plays its spawn animation and can neither move, attack
// nor be hurt. SummonsReady lifts each of these holds, so a hold added here needs its counterpart
// there.
void SummonMultipleStateMachine::BringIn(Unit& summoner, Unit& unit, Battlefield& battlefield) {
    unit.Rotation = summoner.Rotation;
    unit.SetIsActive(true);
    battlefield.AddUnit(unit);
    animations_->SetAnimation(unit, CharacterAnimationType::Spawn,
                              animations_->GetAnimationDuration(unit, CharacterAnimationType::Spawn));
    // Its own position as move target gives the unit nowhere to go while the hold lasts.
    unit.SetOverriddenMoveTarget(unit.Position);
    // Added without a source and by 1; SummonsReady must remove it with the same values to bring
    // the stat back.
    stats_->AddStat(unit, nullptr, CanNotMoveStat(unit), 1);
    stats_->AddStat(unit, nullptr, InvulnerableStat(unit), 1);
    AttackStateService::DisableAttack(unit);
}

// Runs once for the whole use, from the ready timer, and undoes BringIn for each listed unit.
void SummonMultipleStateMachine::SummonsReady(SummonMultipleMachineState& state) {
    for (Unit* unit : state.SummonedUnits) {
        unit->SetOverriddenMoveTarget(std::nullopt);
        stats_->RemoveStat(*unit, nullptr, CanNotMoveStat(*unit), 1);
        stats_->RemoveStat(*unit, nullptr, InvulnerableStat(*unit), 1);
        // The smallest time value lies before any battle time, so the cooldown does not hold back
        // the unit's first path search.
        unit->PathfindingCooldownAt = F64::MinValue;
        AttackStateService::EnableAttack(*unit);
    }
}

// Summon projectile.

void SummonProjectileStateMachine::Initialize(IServiceLocator& locator) {
    helper_ = locator.GetInstance<DefaultShootProjectileHelper>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>().get();
    SingleHitAttackStateMachine::Initialize(locator);
}

void SummonProjectileStateMachine::PerformAttack(SummonProjectileMachineState& state) {
    Unit& source = state.Owner();
    // A row may lack ability info; the shot then goes out without source and target effects.
    const auto* info = state.Config().AbilityInfoIdRef();
    const auto result = helper_->ShootProjectile(
        std::string(RangePivotKey), source, state.Target(), F64::Zero, F64::Neg1, 0, F64::Zero, std::nullopt,
        info ? info->SourceEffectIdRef() : nullptr, info ? info->TargetEffectIdRef() : nullptr, false, &state,
        F64::Zero, state.TargetPosition(), std::nullopt, false, std::nullopt);
    // The cast gives null both for a missing projectile and for one of another type, so one check
    // covers both.
    auto projectile = std::dynamic_pointer_cast<SummonProjectile>(result.Projectile);
    if (projectile == nullptr) {
        throw Ember::ArgumentException("SummonProjectile: invalid projectile type in unit source [" +
                                       source.Config->Key() + "]");
    }
    // Must happen before the event, so that listeners get a projectile that already knows its
    // troop and summoner.
    projectile->SetSummonTroop(SummonedTroop(state.Config()), source);
    ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventSummonProjectileStateMachine shot(
        &source, projectile.get(), std::string(RangePivotKey));
    bus_->Publish(shot);
}

// Piercing summon projectile.

void PiercingSummonProjectileStateMachine::Initialize(IServiceLocator& locator) {
    system_ = locator.GetInstance<PiercingSummonProjectileSystem>().get();
    SingleHitAttackStateMachine::Initialize(locator);
}

void PiercingSummonProjectileStateMachine::PerformAttack(PiercingSummonProjectileMachineState& state) {
    const auto& config = state.Config();
    const auto* info = config.AbilityInfoIdRef();
    // Kept weakly in the state, so that its Reset can reach the stone for as long as the stone
    // lives.
    state.Projectile = system_->ShootProjectile(
        std::string(PivotKey), config.SummonedTroopIdRef(), state.Owner(), state.Target(), F64(config.Attack()),
        config.AoeRadiusF64(), config.AttackType(), config.DistanceF64(), config.ProjectileSpeedF64(), nullptr,
        info ? info->TargetEffectIdRef() : nullptr, state);
}

PiercingSummonProjectileSystem::~PiercingSummonProjectileSystem() { Dispose(); }

void PiercingSummonProjectileSystem::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    helper_ = locator.GetInstance<DefaultShootProjectileHelper>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &PiercingSummonProjectileSystem::OnWarEnded);
}

// May run more than once: the bus is released after the unsubscribe and both lists end up empty,
// so the destructor's call does nothing after an earlier one.
void PiercingSummonProjectileSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &PiercingSummonProjectileSystem::OnWarEnded);
        bus_.reset();
    }
    for (const auto& weak : stones_) {
        // A stone that is already gone gives null here and is skipped.
        if (auto stone = weak.lock()) {
            stone->Release();
        }
    }
    stones_.clear();
    ballisticList_.clear();
}

std::shared_ptr<StoneProjectile> PiercingSummonProjectileSystem::ShootProjectile(
    const std::string& projectileParametersKey, const TroopsConfig* summonedTroop, Unit& source, Unit* target,
    F64 damage, F64 aoeRadius, std::optional<std::string> attackType, F64 distance, F64 speed,
    const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
    AttackMachineState& machineState) {
    // The stone rolls towards the target. With no target, or one standing exactly on the source,
    // the direction is zero and cannot be normalized, so the way the source faces is used.
    F64Vec3 direction = target != nullptr ? target->Position - source.Position : F64Vec3::Zero();
    if (direction == F64Vec3::Zero()) {
        direction = source.Rotation * F64Vec3::Forward();
    }
    // The distance is measured from the source and not from the target: with a distance of 10 and
    // a target 4 away, the stone rolls on for another 6.
    const F64Vec3 endPoint = source.Position + F64Vec3::Normalize(direction) * distance;
    // The helper is given the time per unit of length instead of the speed: a speed of 4 becomes
    // 0.25. The speed must therefore not be zero.
    const auto result = helper_->ShootProjectile(projectileParametersKey, source, target, damage, aoeRadius, 360,
                                                 F64::Zero, std::move(attackType), sourceEffect, targetEffect, false,
                                                 &machineState, damage, endPoint, F64::One / speed, false,
                                                 std::nullopt);
    if (result.Projectile != nullptr && result.Projectile->Ballistic != nullptr) {
        // The stone is turned like its thrower, even when it rolls in another direction.
        result.Projectile->Ballistic->SetRotation(source.Rotation);
    }
    auto stone = std::dynamic_pointer_cast<StoneProjectile>(result.Projectile);
    if (stone == nullptr) {
        throw Ember::ArgumentException("PiercingSummonProjectileSystem: invalid projectile type in unit source [" +
                                       source.Config->Key() + "]");
    }
    // Set before the event, so listeners find the stone complete.
    stone->SetUnitView(summonedTroop, &source, target, speed);
    // May be null, which OnWarEnded allows for. Both lists grow by one entry with each throw until
    // the war ends or the system is disposed.
    ballisticList_.push_back(stone->Ballistic);
    stones_.push_back(stone);
    ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventPiercingSummonProjectileSystemShoot shot(
        &source, stone.get(), projectileParametersKey);
    bus_->Publish(shot);
    return stone;
}

void PiercingSummonProjectileSystem::OnWarEnded(EventWarManagerWarEnded& /*e*/) {
    // Last thrown lands first.
    for (auto it = ballisticList_.rbegin(); it != ballisticList_.rend(); ++it) {
        if (*it != nullptr) {
            (*it)->ForceHitEvent();
        }
    }
    ballisticList_.clear();
    stones_.clear();
}

// Darkness summon.

DarknessSummonStateMachine::DarknessSummonStateMachine() {
    // Fixes the spot at the moment a target is first taken; the hit later reads only the stored
    // values.
    AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                          [](DarknessSummonMachineState& state, AttackState from, AttackState to) {
                              SetTargetPosition(state, from, to);
                          });
}

void DarknessSummonStateMachine::Initialize(IServiceLocator& locator) {
    summons_ = locator.GetInstance<SummonProjectileService>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void DarknessSummonStateMachine::SetTargetPosition(DarknessSummonMachineState& state, AttackState /*from*/,
                                                   AttackState /*to*/) {
    // Without a target the spot stored earlier stays in place.
    if (const Unit* target = state.Target()) {
        state.SetTargetPositionRotation(target->Position, target->Rotation);
    }
}

void DarknessSummonStateMachine::PerformAttack(DarknessSummonMachineState& state) {
    Unit& mage = state.Owner();
    const TroopsConfig& troop = SummonedTroop(state.Config());
    // The point lies SpawnForwardOffset ahead of where the target stood, along the way it was
    // facing then.
    const F64Vec3 point = state.TargetPosition() + (state.TargetRotation() * F64Vec3::Forward()) * SpawnForwardOffset;
    auto units = summons_->SpawnTroops(mage, troop, point);
    // No active battlefield gives an empty list, so the loop below has nothing to do.
    state.SpawnedUnits = units ? std::move(*units) : std::vector<Unit*>{};
    for (Unit* unit : state.SpawnedUnits) {
        auto* afterDeath =
            AbilityManager::GetAbilityState<::Model::Configs::AbilitySummonAfterDeathConfig, SummonAfterDeathMachineState>(
                *unit);
        // Each raised unit must carry the after-death ability, since that ability ends its wait.
        // The check comes after the squad has joined the battlefield.
        if (afterDeath == nullptr) {
            throw Ember::GameDesignException(Ember::Format(
                "The troop {0} raised by {1} carries no summon after death", troop.Key(), state.Config().Key()));
        }
        // Needed before the unit's first Perform, which hands the mage to the stats; DestroyUnit
        // later throws without it.
        afterDeath->Source = &mage;
    }
}

// Summon after death.

void SummonAfterDeathService::Initialize(IServiceLocator& locator) {
    timerService_ = locator.GetInstance<BattleTimerService>().get();
    healthService_ = locator.GetInstance<HealthService>().get();
    statService_ = locator.GetInstance<StatService>().get();
    darkness_ = locator.GetInstance<DarknessRangeAttackService>().get();
    battleService_ = locator.GetInstance<IBattleService>().get();
}

UnitActionResult SummonAfterDeathService::Perform(Unit& unit, AttackMachineState& state) {
    auto* typed = dynamic_cast<SummonAfterDeathMachineState*>(&state);
    if (typed == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<SummonAfterDeathMachineState>()));
    }
    // The wait starts on the first call only; a second start would add the stats again and
    // register another timer.
    if (typed->IsSubscribed) {
        return UnitActionResult::Skipped;
    }
    typed->IsSubscribed = true;
    // For the length of the wait the unit can neither be hurt nor move.
    statService_->AddStat(unit, typed->Source, InvulnerableStat(unit), 1);
    statService_->AddStat(unit, typed->Source, CanNotMoveStat(unit), 1);
    // Stored in the state so that a Reset during the wait can kill the timer.
    typed->DestroyTimerId = Ember::Format("SummonAfterDeath_{0}", timerService_->NewUniqueIdText());
    timerService_->RegisterDelayed(
        typed->Config().DurationF64(), [this, typed] { DestroyUnit(*typed); }, typed->DestroyTimerId);
    // Reported as skipped even when the wait has just begun: starting it is not an action of the
    // unit.
    return UnitActionResult::Skipped;
}

void SummonAfterDeathService::DestroyUnit(SummonAfterDeathMachineState& state) {
    Unit& unit = state.Owner();
    statService_->RemoveStat(unit, nullptr, InvulnerableStat(unit), 1);
    // Once the war is over the unit is not killed and no troops follow.
    if (!battleService_->IsWarRunning()) {
        return;
    }
    // Only a darkness summoner with a darkness range attack can finish the wait.
    Unit* source = state.Source;
    // Three cases end up null and share one error: no mage was recorded, the mage has no default
    // attack, or its attack is not a darkness range attack.
    auto* darknessState =
        source != nullptr ? dynamic_cast<DarknessRangeMachineState*>(source->DefaultAttackState.get()) : nullptr;
    if (darknessState == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("The unit {0} with {1} was not raised by a darkness summoner with a darkness attack",
                          unit.Config ? unit.Config->Key() : std::string(), state.Config().Key()));
    }
    // The unit dies first; only then is it registered with the darkness service under the mage's
    // attack config.
    healthService_->KillHimself(unit);
    darkness_->RegisterDarknessUnit(unit, *source, darknessState->Config());
    // The troop and the effect come from the dead unit's own after-death row, not from the mage's
    // attack.
    darkness_->SummonDarknessTroops(unit, *source, state.Config().SummonedTroopIdRef(),
                                    state.Config().SummonedEffectIdRef());
}

}  // namespace Battle
