/*
 * Fires the darkness shots and reacts to the deaths of marked units. Marks are written by
 * ApplyDarkness and RegisterDarknessUnit into parameters_, keyed by unit, and read when the bus
 * reports a kill. The dead unit's alias stats then choose between raising troops, which inherit
 * the mark, and sending a skull that adds to NumDeaths on the caster's state when it arrives. A
 * shot goes through PerformAttack to ShootProjectile, which uses up the charge and announces the
 * projectile on the bus.
 */
#include "battle/combat/DarknessRangeAttackService.h"

#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/HeapEvents.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/SimpleSequence.h"
#include "battle/world/SimpleSequenceService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityDarknessRangeConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/StatAliasConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using Model::Configs::AbilityDarknessRangeConfig;
namespace Darkness = ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::Darkness;

// Given both to the published event and to the sequence that moves the skull. The two must agree,
// or listeners are told a speed that differs from the real flight.
const F64 DarknessRangeAttackService::DarknessSkullSpeed = F64::FromInt(30);

namespace {

using AliasMember = const std::optional<std::string>& (Model::Configs::StatAliasConfig::*)() const;

// Reads the stat whose id the given StatAliasConfig getter returns. A unit without an alias
// config, or with no id for that getter, yields 0, which callers testing for more than 0 take as
// switched off.
int32_t AliasStat(const Unit& unit, AliasMember member) {
    if (unit.StatAlias == nullptr) {
        return 0;
    }
    const std::optional<std::string>& id = (unit.StatAlias->*member)();
    return id ? unit.StatContainer.GetStatValue(*id) : 0;
}

}  // namespace

DarknessRangeAttackService::~DarknessRangeAttackService() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitKilled>(this, &DarknessRangeAttackService::OnUnitKilled);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &DarknessRangeAttackService::OnWarEnded);
    }
}

void DarknessRangeAttackService::Initialize(IServiceLocator& locator) {
    helperShoot_ = locator.GetInstance<DefaultShootProjectileHelper>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    effectService_ = locator.GetInstance<EffectService>();
    summonProjectileService_ = locator.GetInstance<SummonProjectileService>();
    abilityManager_ = locator.GetInstance<AbilityManager>();
    simpleSequenceService_ = locator.GetInstance<SimpleSequenceService>();
    // Subscribed after the services are fetched, because a kill handler uses them without
    // checking.
    bus_->Subscribe<EventUnitKilled>(this, &DarknessRangeAttackService::OnUnitKilled);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &DarknessRangeAttackService::OnWarEnded);
}

void DarknessRangeAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit& unit = *parameters.Unit;
    // The cast gives null both for a missing state and for one of another kind, so the check below
    // covers the two cases.
    auto* state = dynamic_cast<DarknessRangeMachineState*>(unit.DefaultAttackState.get());
    if (state == nullptr) {
        throw Ember::InvalidCastException("The default attack state of a darkness attack is not a darkness state");
    }
    PerformAttack(*state, parameters);
}

void DarknessRangeAttackService::PerformAttack(DarknessRangeMachineState& state, DefaultAttackParameters& parameters) {
    // The pivot key is chosen while the charge is still there, since ShootProjectile may reset it.
    // The same key later goes into the shoot event.
    const std::string key(state.IsCharged() ? ChargedRangePivotKey : AttackMachineState::DefaultPivot);
    ShootProjectile(key, state, parameters.Damage, parameters.AttackType);
}

std::shared_ptr<DarknessProjectile> DarknessRangeAttackService::ShootProjectile(const std::string& key,
                                                                               DarknessRangeMachineState& state,
                                                                               F64 damage,
                                                                               std::optional<std::string> attackType) {
    Unit& source = state.Owner();
    const AbilityDarknessRangeConfig& config = state.Config();
    const auto* info = config.AbilityInfoIdRef();
    // Never a default attack: no miss, evasion or reflection.
    const auto result = helperShoot_->ShootProjectile(
        key, source, state.Target(), damage, state.AoeRadius(), 0, F64::Zero, std::move(attackType),
        info ? info->SourceEffectIdRef() : nullptr, info ? info->TargetEffectIdRef() : nullptr, false, &state,
        F64::FromInt(state.Attack()), std::nullopt, std::nullopt, false, std::nullopt);
    // The helper returns a general projectile. A missing one and one of another kind both end up
    // null here and throw, so the lines below can rely on a darkness projectile.
    auto projectile = std::dynamic_pointer_cast<DarknessProjectile>(result.Projectile);
    if (projectile == nullptr) {
        throw Ember::InvalidOperationException("DarknessRangeAttackService: invalid projectile type in unit source [" +
                                               source.Config->Key() + "]");
    }
    projectile->Config = &config;
    // The radius is set before the charge is reset, and both happen only for a charged shot. An
    // uncharged one leaves DebuffAoeRadius as the projectile came.
    if (state.IsCharged()) {
        projectile->DebuffAoeRadius = Model::Configs::ConfigExtensions::ChargeAoeRadiusF64(config);
        state.ResetChargeIfNeed();
    }
    Darkness::EventDarknessRangeAttackServiceShoot shot(&source, projectile.get(), key);
    // Published once Config and the radius are set, so handlers see a finished projectile. The
    // event carries a plain pointer, which the local shared pointer keeps valid during the call.
    bus_->Publish(shot);
    return projectile;
}

void DarknessRangeAttackService::ApplyDarkness(Unit& unit, Unit& caster, const AbilityDarknessRangeConfig& config) {
    if (CanChargeDarkness(caster, config)) {
        const auto* info = config.AbilityInfoIdRef();
        effectService_->ApplyEffect(&caster, &caster, info ? info->SourceEffectIdRef() : nullptr);
        effectService_->ApplyEffect(&unit, &caster, info ? info->TargetEffectIdRef() : nullptr);
    }
    // Outside the check on purpose: raising troops needs the mark but does not ask whether the
    // caster can charge.
    RegisterDarknessUnit(unit, caster, config);
}

void DarknessRangeAttackService::RegisterDarknessUnit(Unit& unit, Unit& caster,
                                                      const AbilityDarknessRangeConfig& config) {
    // One mark per unit, and the latest wins: a unit marked by A and then by B raises its troops
    // for B. Only pointers are kept, so caster and config must stay alive as long as the mark.
    parameters_.SetItem(&unit, DarknessParameters{&caster, &config});
}

void DarknessRangeAttackService::SummonDarknessTroops(Unit& unit) {
    DarknessParameters mark;
    if (!parameters_.TryGetValue(&unit, mark)) {
        return;
    }
    // The caster can be dereferenced because marks are made from a reference, never from null.
    SummonDarknessTroops(unit, *mark.Caster, mark.Config->SummonedTroopIdRef(), mark.Config->SummonedEffectIdRef());
}

// The caster argument decides who spawns the troops and is the source of their effect, but the
// mark they inherit is the parent's own. If the two casters differ, later deaths go by the one in
// the mark.
void DarknessRangeAttackService::SummonDarknessTroops(Unit& parent, Unit& caster,
                                                      const Model::Configs::TroopsConfig* troop,
                                                      const Model::Configs::EffectConfig* effect) {
    // Troops raised from the dead unit join the battle: counted per event, not per step.
    const Ember::HeapEventScope summon;
    DarknessParameters mark;
    if (!parameters_.TryGetValue(&parent, mark)) {
        return;
    }
    // Checked after the mark, so a missing troop throws only for a marked parent. An unmarked one
    // has already returned quietly.
    if (troop == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("DarknessRangeAttackService: no troop to summon for the darkness of [{0}]",
                          mark.Config->Key()));
    }
    const auto units = summonProjectileService_->SpawnTroops(caster, *troop, parent.Position);
    if (!units) {
        return;
    }
    for (Unit* summoned : *units) {
        effectService_->ApplyEffect(summoned, &caster, effect);
        // The mark is a local copy, so adding entries to parameters_ here cannot disturb it. It
        // raises nothing by itself: a summoned unit raises troops in turn only if its own alias
        // stat is above 0 when it dies.
        parameters_.SetItem(summoned, mark);
    }
}

// Goes by the unit's stat and not by parameters_, so a unit with a recorded mark can still give
// false.
bool DarknessRangeAttackService::IsDarknessApplied(const Unit& unit) const {
    return AliasStat(unit, &Model::Configs::StatAliasConfig::SummonDarknessOnDeath) > 0;
}

// A config that names no charge stat can never charge. Otherwise a value of 1 is enough and 0 is
// not.
bool DarknessRangeAttackService::CanChargeDarkness(const Unit& unit, const AbilityDarknessRangeConfig& config) const {
    return config.ChargeStatId() && unit.StatContainer.GetStatValue(*config.ChargeStatId()) > 0;
}

void DarknessRangeAttackService::ChargeDarknessOnDeath(Unit& unit) {
    DarknessParameters mark;
    if (!parameters_.TryGetValue(&unit, mark)) {
        return;
    }
    Unit* caster = mark.Caster;
    // The caster is tested at the moment of death only. If it is inactive or cannot charge now, no
    // skull is sent and this death is not counted later.
    if (caster == nullptr || !caster->IsActive() || !CanChargeDarkness(*caster, *mark.Config)) {
        return;
    }
    Darkness::EventDarknessRangeAttackServiceChargeDarknessOnDeath charge(
        &unit, caster, DarknessSkullSpeed, std::string(DarknessSkullMovePivotKey));
    bus_->Publish(charge);
    // Nothing cancels the skull: it counts on arrival even when its caster has died meanwhile.
    const auto sequence = simpleSequenceService_->Create();
    // The flight is appended before the action that counts it. In the other order the skull would
    // count before it had moved.
    sequence->Append(F64::Zero, std::make_shared<SequenceEntryFollowTarget>(unit, *caster, DarknessSkullSpeed,
                                                                           std::function<void(F64Vec3)>()));
    // The action holds this service and the caster as plain pointers, so both objects must still
    // exist when the skull arrives, even if the caster is no longer active.
    sequence->Append(F64::Zero, std::make_shared<SequenceEntryAction>([this, caster] { OnSkullFinishedMove(*caster); }));
}

void DarknessRangeAttackService::OnSkullFinishedMove(Unit& caster) {
    Darkness::EventDarknessRangeAttackServiceSkullFinishedMove finished(&caster,
                                                                        std::string(DarknessSkullMovePivotKey));
    bus_->Publish(finished);
    // A caster without a darkness state still gets the event above, but nothing is counted.
    // Otherwise each skull adds one, so three arrivals raise NumDeaths by 3.
    if (auto* state = AbilityManager::GetAbilityState<AbilityDarknessRangeConfig, DarknessRangeMachineState>(caster)) {
        state->NumDeaths += 1;
    }
}

void DarknessRangeAttackService::OnUnitKilled(EventUnitKilled& e) {
    if (e.Unit == nullptr) {
        return;
    }
    Unit& unit = *e.Unit;
    // Summoning comes first and excludes charging: a unit with both stats at 1 raises troops and
    // sends no skull. Either way, the called method does nothing for a unit without a mark.
    if (AliasStat(unit, &Model::Configs::StatAliasConfig::SummonDarknessOnDeath) > 0) {
        SummonDarknessTroops(unit);
    } else if (AliasStat(unit, &Model::Configs::StatAliasConfig::ChargeDarknessOnDeath) > 0) {
        ChargeDarknessOnDeath(unit);
    }
}

// Marks point to units of this war, so they must not be carried over into the next one.
void DarknessRangeAttackService::OnWarEnded(EventWarManagerWarEnded& /*e*/) { parameters_.Clear(); }

}  // namespace Battle
