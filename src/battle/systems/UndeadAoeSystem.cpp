/*
 * Gives each swing an area in the base area system and keeps two tables under that area's id: what
 * the swing deals, and the units it has hit. A unit that comes back from the base is marked,
 * listed and then damaged. The post step sends the boss through the same path where an area asked
 * for it and missed it, and then publishes the hit lists. That order puts the boss in the report.
 * Both tables are filled when an area is added and emptied when it is removed, so a change to one
 * needs the same change to the other.
 */
#include "battle/systems/UndeadAoeSystem.h"

#include <algorithm>
#include <limits>

#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/systems/UndeadAoeAttackService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityUndeadAoeAttackConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
namespace ConfigExtensions = Model::Configs::ConfigExtensions;

void UndeadAoeSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    healthService_ = locator.GetInstance<HealthService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    undeadAoeAttackService_ = locator.GetInstance<UndeadAoeAttackService>().get();
    battleBossManager_ = locator.GetInstance<BattleBossManager>();
}

int32_t UndeadAoeSystem::GetSystemHashCode() {
    // The sum is made in unsigned arithmetic, which wraps instead of overflowing. A base hash of
    // -5 with two areas in both tables gives -1.
    return static_cast<int32_t>(static_cast<size_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<size_t>(abilityInfos_.Count()) +
                                static_cast<size_t>(charactersForAoe_.Count()));
}

void UndeadAoeSystem::AddAoe(UndeadAoeAttackMachineState& state, F64 damage, F64 radius,
                             std::optional<std::string> attackType, F64 unmodifiedDamage, int32_t angle,
                             bool isForceAttackBoss) {
    Unit& source = state.Owner();
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, source.Position, Invert(source.Group), true,
                                   angle, false, std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    // Damage is fixed here, at the swing, and does not follow later changes to the attacker. The
    // state is kept as a plain pointer, so it must outlive the area.
    abilityInfos_.SetItem(area.id,
                          AoeInfo{&state, damage, std::move(attackType), unmodifiedDamage, isForceAttackBoss, false});
    charactersForAoe_.SetItem(area.id, {});
    // A new entry's list gets room for a crowd at once; a kept one keeps its room.
    auto& hits = charactersForAoe_.Item(area.id);
    if (hits.capacity() == 0) {
        hits.reserve(HitRoom);
    }
}

void UndeadAoeSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    if (!abilityInfos_.ContainsKey(areaEffect.id)) {
        return;
    }
    // A copy, so the damage call at the end reads its own values even if handlers change the table
    // meanwhile.
    const AoeInfo info = abilityInfos_.Item(areaEffect.id);
    Unit& source = *unitSystem_->characters[areaEffect.sourceIndex];
    UndeadAoeAttackMachineState& state = *info.state;
    const auto& config = state.Config();
    // The mark is added ahead of the damage, so whatever the damage sets off runs after it.
    if (undeadAoeAttackService_->IsApplyEffectToTarget(source, state)) {
        const auto* abilityInfo = config.AbilityInfoIdRef();
        undeadAoeAttackService_->AddEffect(source, destCharacter,
                                           abilityInfo != nullptr ? abilityInfo->TargetEffectIdRef() : nullptr, state,
                                           state.Ability(), config.PoisonDamage(),
                                           ConfigExtensions::PoisonDamageIntervalF64(config),
                                           config.PoisonDamageCount(), config.AttackType(),
                                           ConfigExtensions::CooldownReductionF64(config));
    }
    auto& hits = charactersForAoe_.Item(areaEffect.id);
    // The search keeps a unit listed once, in order of first hit. It does not hold back damage: a
    // second pass over the same unit hurts it again.
    if (std::find(hits.begin(), hits.end(), &destCharacter) == hits.end()) {
        hits.push_back(&destCharacter);
    }
    if (destCharacter.IsBoss()) {
        // Written through the table, because a flag set on the local copy would be lost.
        abilityInfos_.Item(areaEffect.id).isBossDamaged = true;
    }
    healthService_->Damage(Damage(&source, &destCharacter, info.damage, info.attackType, true, &state,
                                  info.unmodifiedDamage, false));
}

void UndeadAoeSystem::PostprocessAreaEffects() {
    // A copy: a hit may end in a kill whose handlers queue areas. Kept from step to step.
    std::vector<AreaEffect>& areas = areasCopy_;
    areas.assign(aoesInProgress_.begin(), aoesInProgress_.end());
    for (const AreaEffect& area : areas) {
        // Looked up afresh for each area, since processing one may change the table this pointer
        // points into.
        const AoeInfo* info = abilityInfos_.ValueOrNull(area.id);
        // An area that found the boss has its flag set already and is passed over, so the boss
        // does not take the same swing twice. The forced hit below sets the flag too, which keeps
        // it to one.
        if (info == nullptr || !info->isForceAttackBoss || info->isBossDamaged) {
            continue;
        }
        Unit* boss = battleBossManager_->UnitBoss();
        if (boss != nullptr && boss->IsActive()) {
            ProcessAreaEffect(area, *boss);
        }
    }
    // Copied before any is announced: a handler may queue or end areas. The copies keep their
    // room from step to step, lent to each event and taken back after it.
    size_t count = 0;
    for (const auto& entry : charactersForAoe_) {
        const AoeInfo* info = abilityInfos_.ValueOrNull(entry.first);
        // The list grows only when a step has more areas than any step before. After a step with
        // three areas, a step with one uses slot 0 and leaves the other two alone.
        if (count == announced_.size()) {
            announced_.emplace_back();
        }
        auto& [source, targets] = announced_[count++];
        source = info != nullptr && info->state != nullptr ? &info->state->Owner() : nullptr;
        // An area that hit nobody is announced as well, with an empty list.
        targets.assign(entry.second.begin(), entry.second.end());
    }
    for (size_t i = 0; i < count; ++i) {
        auto& [source, targets] = announced_[i];
        EventAoeHitTargets event(source, std::move(targets));
        bus_->Publish(event);
        targets = std::move(event.Targets);
        targets.clear();
    }
}

// The area comes in by value, so its id still holds after the base has dropped its own record.
void UndeadAoeSystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    abilityInfos_.Remove(areaEffect.id);
    charactersForAoe_.Remove(areaEffect.id);
}

void UndeadAoeSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    abilityInfos_.Clear();
    charactersForAoe_.Clear();
}

}  // namespace Battle
