/*
 * Gives each bleed swing one area and turns every unit that area reaches into a hit plus a damage
 * over time. AddAoe stores the swing's numbers under the area's id, ProcessAreaEffect reads them
 * for a reached unit, and RemoveAreaEffect drops them and may still strike a boss; both of these
 * end in ProcessDamage. affectedUnits_ holds the units that bleed now, and an entry normally
 * leaves through RemoveBleed, run when the damage over time completes or when the unit is killed.
 * Initialize has to come first, since it fetches the services and subscribes to kills.
 */
#include "battle/systems/UnitBleedAreaSystem.h"

#include <limits>
#include <vector>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/world/MultiplyAttackModifier.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityBleedConfig.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

UnitBleedAreaSystem::~UnitBleedAreaSystem() {
    // Dispose resets bus_, so this unsubscribes only a system that was initialized but never
    // disposed; otherwise the bus would keep a handler on a destroyed object.
    if (bus_) {
        bus_->Unsubscribe<EventUnitKilled>(this, &UnitBleedAreaSystem::OnUnitKilled);
    }
}

void UnitBleedAreaSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    healthService_ = locator.GetInstance<HealthService>();
    damageOverTimeService_ = locator.GetInstance<DamageOverTimeService>();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    battleBossManager_ = locator.GetInstance<BattleBossManager>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitKilled>(this, &UnitBleedAreaSystem::OnUnitKilled);
    affectedUnits_.MakeSpareNodes(HeldRoom);
}

void UnitBleedAreaSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitKilled>(this, &UnitBleedAreaSystem::OnUnitKilled);
        bus_.reset();
    }
    UnitAreaSystemBase::Dispose();
}

int32_t UnitBleedAreaSystem::GetSystemHashCode() {
    // Summed as unsigned, where wrapping is defined: a base hash of -1 with two bleeding units and
    // three areas gives 4.
    return static_cast<int32_t>(static_cast<size_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<size_t>(affectedUnits_.Count()) +
                                static_cast<size_t>(abilityInfos_.Count()));
}

void UnitBleedAreaSystem::AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                                 int32_t aoeAngle, F64 damage, std::optional<std::string> attackType,
                                 F64 attackMultiplier, int32_t bleedDamage, F64 bleedInterval, int32_t bleedCount,
                                 BleedMachineState& state, F64 unmodifiedDamage, bool targetIsBoss) {
    // Start and end radius are the same and the duration is zero, so this area does not grow.
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, true, aoeAngle, true,
                                   std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    // targetIsBoss becomes needDamageBoss, which stays set until the area reaches a boss.
    abilityInfos_.SetItem(area.id, AoeInfo{&state, damage, std::move(attackType), attackMultiplier, bleedDamage,
                                           bleedInterval, bleedCount, unmodifiedDamage, targetIsBoss});
}

void UnitBleedAreaSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    if (!abilityInfos_.ContainsKey(areaEffect.id)) {
        return;
    }
    AoeInfo& stored = abilityInfos_.Item(areaEffect.id);
    Unit& source = *unitSystem_->characters[areaEffect.sourceIndex];
    stored.state->HitUnits.push_back(&destCharacter);
    // Cleared in the stored entry, not in a copy, so that RemoveAreaEffect sees it and does not
    // strike the boss a second time.
    if (stored.needDamageBoss && destCharacter.IsBoss()) {
        stored.needDamageBoss = false;
    }
    // stored refers into the map. ProcessDamage gets a copy, so its numbers hold even if the
    // damage leads to a change of the map.
    const AoeInfo info = stored;
    ProcessDamage(destCharacter, source, info);
}

void UnitBleedAreaSystem::ProcessDamage(Unit& target, Unit& source, const AoeInfo& info) {
    healthService_->Damage(Damage(&source, &target, info.damage, info.attackType, true, info.state,
                                  info.unmodifiedDamage, false));
    const auto& config = info.state->Config();
    // Checked after the damage because the hit itself may have taken the target out. A restricted
    // unit still takes the hit but gets no bleed.
    if (!target.IsActive() || abilityRestrictionService_->HasRestriction(&target, config.BleedRestrictionIdRef())) {
        return;
    }
    const auto* abilityInfo = config.AbilityInfoIdRef();
    // The completion captures bare pointers to the unit and to this system, so both must outlive
    // the damage over time.
    Unit* bleeding = &target;
    auto context = damageOverTimeService_->NewContext(
        &config, &target, &source, info.bleedDamage, info.bleedInterval, info.bleedCount, info.attackType,
        abilityInfo ? abilityInfo->SourceEffectIdRef() : nullptr,
        abilityInfo ? abilityInfo->TargetEffectIdRef() : nullptr, [this, bleeding] { RemoveBleed(*bleeding); }, true,
        info.state, F64::FromInt(info.bleedDamage));
    // A unit that already bleeds keeps its first context and modifier here, while the new context
    // still goes to AddDot. Bosses are tracked too but get no attack modifier, and RemoveBleed
    // makes the same exception.
    if (!affectedUnits_.ContainsKey(&target)) {
        affectedUnits_.Add(&target, context);
        if (!target.IsBoss()) {
            target.AttackModifiers.SetItem(DamageModifierId, multipliers_.Get(info.attackMultiplier));
        }
    }
    damageOverTimeService_->AddDot(context);
}

void UnitBleedAreaSystem::RemoveBleed(Unit& unit) {
    if (!unit.IsBoss()) {
        unit.AttackModifiers.Remove(DamageModifierId);
    }
    affectedUnits_.Remove(&unit);
}

void UnitBleedAreaSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    AoeInfo info;
    if (!abilityInfos_.TryGetValue(areaEffect.id, info)) {
        return;
    }
    // info is already a copy, so the entry can go before the boss is struck with the same numbers.
    abilityInfos_.Remove(areaEffect.id);
    if (!info.needDamageBoss) {
        return;
    }
    if (Unit* boss = battleBossManager_->UnitBoss()) {
        ProcessDamage(*boss, info.state->Owner(), info);
    }
}

void UnitBleedAreaSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    // Finishing runs the completion, which edits the map: walk a copy.
    std::vector<std::shared_ptr<DotContext>> contexts;
    for (const auto& entry : affectedUnits_) {
        contexts.push_back(entry.second);
    }
    for (const auto& context : contexts) {
        damageOverTimeService_->Finish(context);
    }
    // Drops whatever the completions did not take out themselves.
    affectedUnits_.Clear();
    abilityInfos_.Clear();
    // Two swings of every bleeder at once, taken before the fight rather than on the first.
    // A bleed swing is a unit's default attack.
    int32_t casters = 0;
    for (int32_t i = 0; i < unitSystem_->characters.Count(); ++i) {
        const Unit* unit = unitSystem_->characters[i];
        if (unit != nullptr && dynamic_cast<const BleedMachineState*>(unit->DefaultAttackState.get()) != nullptr) {
            ++casters;
        }
    }
    if (casters > 0) {
        // Three such units make room for six areas.
        const auto areas = static_cast<size_t>(2 * casters);
        aoesNeedAdd_.reserve(areas);
        aoesInProgress_.reserve(areas);
        abilityInfos_.Reserve(2 * casters);
        abilityInfos_.KeepRoom(2 * casters);
    }
}

void UnitBleedAreaSystem::OnUnitKilled(EventUnitKilled& e) {
    // A killed unit loses its modifier and entry at once, without waiting for the damage over time
    // to complete. Kills of units that do not bleed are ignored.
    if (e.Unit != nullptr && affectedUnits_.ContainsKey(e.Unit)) {
        RemoveBleed(*e.Unit);
    }
}

}  // namespace Battle
