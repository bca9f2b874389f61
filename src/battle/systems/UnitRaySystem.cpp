/*
 * Picks random targets for each ray swing and burns them on a timer. AddAoe files a record under
 * its area's id, ProcessAreaEffect gathers the units found, and PostprocessAreaEffects draws the
 * targets and puts the caster's state on the active list. PerformDamage works from that list
 * alone, so a ray goes on burning after its area is removed. The timer runs from the start of the
 * war to its end.
 */
#include "battle/systems/UnitRaySystem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

const F64 UnitRaySystem::DamageInterval = F64::Ratio10(2);

namespace {

// Removes one occurrence only and ignores an absent item. This matters for activeRayStates_, which
// may list a state several times.
template <class T>
void RemoveFirst(std::vector<T*>& list, T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

UnitRaySystem::~UnitRaySystem() {
    // bus_ is null if Initialize never ran, and then there is nothing to unsubscribe.
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarStarted>(this, &UnitRaySystem::OnWarStarted);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitRaySystem::OnWarEnded);
    }
}

void UnitRaySystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    healthService_ = locator.GetInstance<HealthService>();
    effectService_ = locator.GetInstance<EffectService>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    battleRandom_ = locator.GetInstance<BattleRandom>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarStarted>(this, &UnitRaySystem::OnWarStarted);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UnitRaySystem::OnWarEnded);
}

int32_t UnitRaySystem::GetSystemHashCode() {
    return static_cast<int32_t>(static_cast<size_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<size_t>(charactersForAoe_.Count()) + activeRayStates_.size() +
                                tempStates_.size() + tempUnits_.size());
}

void UnitRaySystem::AddAoe(Unit& source, F64 radius, F64Vec3 position, CharacterGroup targetGroup,
                           bool isApplyToHeroes, F64 damage, RayMachineState& state) {
    const AreaEffect area =
        UnitAreaSystemBase::AddAoe(source, radius, radius, F64::Zero, position, targetGroup, isApplyToHeroes, 360, true,
                                   std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    // The area's id is the link by which ProcessAreaEffect finds this record. The state is held by
    // pointer and must outlive it.
    charactersForAoe_.Add(area.id, RayInfo{{}, &state, damage});
}

// Only gathers; no damage is dealt here. Areas without a record, units already gathered and units
// without health are passed over.
void UnitRaySystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    if (!charactersForAoe_.ContainsKey(areaEffect.id)) {
        return;
    }
    RayInfo& info = charactersForAoe_.Item(areaEffect.id);
    if (std::find(info.AppliedUnits.begin(), info.AppliedUnits.end(), &destCharacter) != info.AppliedUnits.end() ||
        destCharacter.Health <= F64::Zero) {
        return;
    }
    info.AppliedUnits.push_back(&destCharacter);
}

void UnitRaySystem::PostprocessAreaEffects() {
    // Every info takes part, also one queued in this step and not queried yet: each pick
    // draws, so the order of the draws is the order the areas were added.
    for (auto entry : charactersForAoe_) {
        RayInfo& info = entry.second;
        RayMachineState& state = *info.State;
        // The new pick replaces the targets of the state's earlier pass, also when this record has
        // found nobody.
        state.RayTargets.clear();
        state.Damage = info.Damage;
        // Draws without putting back, so one pass can't pick a unit twice. With 5 units found and
        // a maximum of 3, the draws run over 5, 4 and 3 units; with 2 found, both are taken. The
        // erase keeps the order of the rest, which decides what unit a later draw means.
        const auto count = std::min<int64_t>(state.Config().MaxNumEnemies(),
                                             static_cast<int64_t>(info.AppliedUnits.size()));
        for (int64_t k = 0; k < count; ++k) {
            const int32_t i = battleRandom_->Range(0, static_cast<int32_t>(info.AppliedUnits.size()));
            state.RayTargets.push_back(info.AppliedUnits[static_cast<size_t>(i)]);
            info.AppliedUnits.erase(info.AppliedUnits.begin() + i);
        }
        // Added even without targets; the next tick then drops it.
        activeRayStates_.push_back(&state);
    }
}

void UnitRaySystem::PerformDamage() {
    // By index: a damage publishes events, and nothing may rely on a stable iterator here.
    for (size_t s = 0; s < activeRayStates_.size(); ++s) {
        RayMachineState& state = *activeRayStates_[s];
        const AttackState phase = state.State();
        // A state outside these two phases has ended its swing. It is only noted here, because
        // removing it now would shift the entries the loop has yet to visit.
        if (phase != AttackState::PreAttack && phase != AttackState::PostAttack) {
            tempStates_.push_back(&state);
            continue;
        }
        // targetEffect stays null if the config has no ability info.
        const auto* info = state.Config().AbilityInfoIdRef();
        const auto* targetEffect = info ? info->TargetEffectIdRef() : nullptr;
        for (size_t u = 0; u < state.RayTargets.size(); ++u) {
            Unit* unit = state.RayTargets[u];
            // Inactive targets are also noted first and removed after the loop over RayTargets.
            if (!unit->IsActive()) {
                tempUnits_.push_back(unit);
                continue;
            }
            // The recorded source is the caster's current target, not the caster.
            effectService_->ApplyEffectIfNotApplied(unit, state.Target(), targetEffect);
            // state.Damage acts as damage per second: 50 times 0.2 is 10 a tick, and five ticks
            // make 50.
            healthService_->Damage(::Battle::Damage(&state.Owner(), unit, state.Damage * DamageInterval,
                                                    state.Config().AttackType(), true, &state,
                                                    F64::FromInt(state.Attack()), false));
        }
        for (Unit* unit : tempUnits_) {
            RemoveFirst(state.RayTargets, unit);
        }
        tempUnits_.clear();
        if (state.RayTargets.empty()) {
            tempStates_.push_back(&state);
        }
    }
    // A state listed twice was also noted twice, so removing one occurrence per note takes out
    // both.
    for (RayMachineState* state : tempStates_) {
        state->RayTargets.clear();
        RemoveFirst(activeRayStates_, state);
    }
    tempUnits_.clear();
    tempStates_.clear();
}

// Drops the record along with its area; targets already drawn stay in the state.
void UnitRaySystem::RemoveAreaEffect(AreaEffect areaEffect) {
    UnitAreaSystemBase::RemoveAreaEffect(areaEffect);
    charactersForAoe_.Remove(areaEffect.id);
}

void UnitRaySystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    charactersForAoe_.Clear();
}

void UnitRaySystem::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
    // TimerKey is how OnWarEnded finds this entry again to stop it.
    timerService_->RegisterEntry(DamageInterval, [this] { PerformDamage(); }, 0, std::string(TimerKey));
}

void UnitRaySystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    timerService_->Kill(std::string(TimerKey), true);
}

}  // namespace Battle
