/*
 * Each puddle runs as a chain of area searches: AddAoePuddle lists it and makes the first search
 * at once, and a search with ticks left registers a timer for the next. Hits arrive in
 * ProcessAreaEffect, which finds the puddle by the search's area id and notes the unit for the
 * coming damage tick. Update turns those notes into effect, modifier and damage, then undoes
 * effect and modifier for units noted in the previous tick but not in this one. Puddle objects
 * circulate between the active and spare lists, and the war's end empties the active list and both
 * unit lists.
 */
#include "battle/systems/PoisonDebuffPuddlesSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/FixedText.h"
#include "base/Format.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/PoisonDebuffPuddlesMachineState.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/ModifierService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

namespace {

// Null when the config has no ability info. Applying and removing both look the effect up here, so
// they name the same one for a given puddle.
const ::Model::Configs::EffectConfig* PuddleEffect(const PoisonDebuffPuddlesSystem::Puddle& puddle) {
    const auto* info = puddle.State->Config->AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

}  // namespace

void PoisonDebuffPuddlesSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    timerService_ = locator.GetInstance<BattleTimerService>();
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    healthService_ = locator.GetInstance<HealthService>();
    effectService_ = locator.GetInstance<EffectService>();
    modifierService_ = locator.GetInstance<ModifierService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &PoisonDebuffPuddlesSystem::OnWarEnded);
}

// Resetting the bus makes a second call skip the unsubscribing.
void PoisonDebuffPuddlesSystem::Dispose() {
    UnitAreaSystemBase::Dispose();
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &PoisonDebuffPuddlesSystem::OnWarEnded);
        bus_.reset();
    }
}

// Summed as unsigned so that overflow wraps instead of being undefined. Puddles and caught units
// enter by count alone: swapping one caught unit for another leaves the hash as it was.
int32_t PoisonDebuffPuddlesSystem::GetSystemHashCode() {
    return static_cast<int32_t>(static_cast<uint32_t>(UnitAreaSystemBase::GetSystemHashCode()) +
                                static_cast<uint32_t>(nextTickTime_.GetHashCode()) +
                                static_cast<uint32_t>(puddles_.size()) +
                                static_cast<uint32_t>(allUnitsInPrevTick_.Count()) +
                                static_cast<uint32_t>(allUnitsInLastTick_.Count()));
}

// Source and state are kept as plain pointers, so both must outlive the puddle and its pending
// timer. A lifetime of 5 with an interval of 2 gives 2.5, floored to 2 searches: one now and one 2
// later. A lifetime shorter than the interval floors to 0, yet the first search still runs.
void PoisonDebuffPuddlesSystem::AddAoePuddle(Unit& source, F64Vec3 position, CharacterGroup targetGroup,
                                             PoisonDebuffPuddlesMachineState& state) {
    std::shared_ptr<Puddle> puddle = TakeSparePuddle();
    puddle->Source = &source;
    puddle->State = &state;
    puddle->TargetGroup = targetGroup;
    const F64 interval = ::Model::Configs::ConfigExtensions::PoisonIntervalF64(*state.Config);
    // Without a positive interval the count is undefined: one search, no repeat.
    puddle->TicksLeft =
        interval > F64::Zero
            ? F64::FloorToInt(::Model::Configs::ConfigExtensions::PoisonLifetimeF64(*state.Config) / interval)
            : 1;
    // Room for every tick's search id at once: a new puddle's list does not grow tick by tick.
    puddle->Ticks.reserve(static_cast<size_t>(std::clamp(puddle->TicksLeft, 1, 64)));
    // Listed before its first search, because ProcessAreaEffect drops hits whose area id belongs
    // to no listed puddle.
    puddles_.push_back(puddle);
    StartPuddleTick(puddle, position);
}

std::shared_ptr<PoisonDebuffPuddlesSystem::Puddle> PoisonDebuffPuddlesSystem::TakeSparePuddle() {
    // Only a puddle nothing else still holds (a caught unit's entry, a timer) is taken again.
    for (auto it = sparePuddles_.begin(); it != sparePuddles_.end(); ++it) {
        // A count of one means the spare list is the sole owner. Reusing a puddle that a unit list
        // still holds would change the config and source under that entry.
        if (it->use_count() == 1) {
            std::shared_ptr<Puddle> puddle = std::move(*it);
            sparePuddles_.erase(it);
            // Clearing keeps the capacity. Source, State and TargetGroup are left stale here, as
            // AddAoePuddle overwrites them.
            puddle->Ticks.clear();
            puddle->TimerId.clear();
            puddle->TicksLeft = 0;
            puddle->IsCompleted = false;
            return puddle;
        }
    }
    return std::make_shared<Puddle>();
}

// Runs one search and plans the next. With TicksLeft at 3 it searches and drops to 2, the timer's
// call drops it to 1, and the last one reaches 0 and completes the puddle without a new timer.
void PoisonDebuffPuddlesSystem::StartPuddleTick(const std::shared_ptr<Puddle>& puddle, F64Vec3 position) {
    const F64 radius = ::Model::Configs::ConfigExtensions::PuddleRadiusF64(*puddle->State->Config);
    const AreaEffect area =
        AddAoe(*puddle->Source, radius, radius, F64::Zero, position, puddle->TargetGroup, true, 360, false,
               std::numeric_limits<int32_t>::max(), true, false, F64::Zero, F64::Zero);
    puddle->Ticks.push_back(area.id);
    puddle->TicksLeft -= 1;
    if (puddle->TicksLeft < 1) {
        // Only a mark: Update moves the puddle to the spares later, after the base update, so its
        // area ids can still be looked up until then.
        puddle->IsCompleted = true;
        return;
    }
    // Written in place into the puddle's own text, which keeps its room from tick to tick.
    Ember::FixedText<64> id;
    id.Assign("PoisonDebuffPuddle_").AppendNumber(area.id).Append("_").AppendNumber(timerService_->NewUniqueId());
    puddle->TimerId.assign(id.View());
    // The timer keeps the puddle: after war end its searches belong to no listed puddle.
    timerService_->RegisterDelayed(
        ::Model::Configs::ConfigExtensions::PoisonIntervalF64(*puddle->State->Config),
        [this, puddle, position] { StartPuddleTick(puddle, position); }, puddle->TimerId);
}

// Hits are only collected here; nothing is hurt before the next damage tick. A unit under the
// puddle's restriction is not noted, so if it was poisoned before and no other puddle notes it,
// the next tick cleanses it.
void PoisonDebuffPuddlesSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    const auto found = std::find_if(puddles_.begin(), puddles_.end(), [&areaEffect](const auto& puddle) {
        return std::find(puddle->Ticks.begin(), puddle->Ticks.end(), areaEffect.id) != puddle->Ticks.end();
    });
    if (found == puddles_.end()) {
        return;
    }
    if (restrictionService_->HasRestriction(&destCharacter, (*found)->State->Config->PuddleTargetRestrictionIdRef())) {
        return;
    }
    // One entry per unit keeps overlapping puddles from adding up: caught by A and then B, the
    // unit is hurt once, with B's config and source.
    allUnitsInLastTick_.SetItem(&destCharacter, *found);
}

void PoisonDebuffPuddlesSystem::Update() {
    UnitAreaSystemBase::Update();
    if (!battleService_->IsWarRunning()) {
        return;
    }
    // Walks backwards because an erase shifts only the entries behind it, which have been visited.
    // The signed index lets an empty list start at -1 and skip the loop.
    for (auto i = static_cast<int64_t>(puddles_.size()) - 1; i >= 0; --i) {
        if (puddles_[static_cast<size_t>(i)]->IsCompleted) {
            sparePuddles_.push_back(std::move(puddles_[static_cast<size_t>(i)]));
            puddles_.erase(puddles_.begin() + i);
        }
    }
    const F64 now = timeManager_->time;
    // Until the tick is due, catches from several searches gather in the last-tick list.
    if (now < nextTickTime_) {
        return;
    }
    // Counted from the current time, not from the planned one: a tick at 5.02 sets the next to
    // 6.02, and a long step is not made up by extra ticks.
    nextTickTime_ = now + DamageTickInterval;
    // A copy: a death can end the war, which empties the lists. Kept between ticks, so a tick
    // allocates nothing once the copy has held its most units.
    std::vector<std::pair<Unit*, std::shared_ptr<Puddle>>>& caught = tickCopy_;
    caught.clear();
    for (const auto& entry : allUnitsInLastTick_) {
        caught.emplace_back(entry.first, entry.second);
    }
    for (const auto& entry : caught) {
        // OnWarEnded empties this list, so a zero count in mid-loop means that the damage just
        // dealt ended the war. The copy's shared pointers keep the puddles alive up to here.
        if (allUnitsInLastTick_.Count() == 0) {
            break;
        }
        Unit* unit = entry.first;
        const Puddle& puddle = *entry.second;
        const auto& config = *puddle.State->Config;
        effectService_->ApplyEffectIfNotApplied(unit, puddle.Source, PuddleEffect(puddle));
        modifierService_->AddModifierIfNotExists(*unit, DamageModifier,
                                                 Modifier(ModifierType::DamageMultiplier,
                                                          config.DebuffDamageMultiplier()));
        const F64 damage = F64::FromInt(config.PoisonDamage());
        healthService_->Damage(
            ::Battle::Damage(puddle.Source, unit, damage, config.AttackType(), false, puddle.State, damage, false));
    }
    // The same vector as the caught copy above, which must not be read from here on. After a war
    // end in the loop, the previous list is empty too and nothing is cleansed.
    std::vector<std::pair<Unit*, std::shared_ptr<Puddle>>>& previous = tickCopy_;
    previous.clear();
    for (const auto& entry : allUnitsInPrevTick_) {
        previous.emplace_back(entry.first, entry.second);
    }
    for (const auto& entry : previous) {
        // With A and B in the previous tick and B and C in this one, only A loses the effect and
        // the modifier.
        if (allUnitsInLastTick_.ContainsKey(entry.first)) {
            continue;
        }
        effectService_->RemoveEffect(entry.first, entry.second->Source, PuddleEffect(*entry.second));
        modifierService_->RemoveModifier(*entry.first, ModifierType::DamageMultiplier, DamageModifier);
    }
    // Drops the copy's shared pointers too; if they stayed, TakeSparePuddle would see those
    // puddles as still held.
    tickCopy_.clear();
    // The last tick becomes the previous one as it stands, order and all: no copy.
    std::swap(allUnitsInPrevTick_, allUnitsInLastTick_);
    allUnitsInLastTick_.Clear();
}

void PoisonDebuffPuddlesSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    TakeRoom();
}

// The puddles of two volleys of every caster at once, each with room for all its searches
// and its timer id, and the tick lists over the whole field, made before the fight.
void PoisonDebuffPuddlesSystem::TakeRoom() {
    int32_t puddles = 0;
    int32_t ticks = 1;
    ForEachUnitStateOfKind<PoisonDebuffPuddlesMachineState>(
        *unitSystem_, [&puddles, &ticks](const PoisonDebuffPuddlesMachineState& state) {
            puddles += 2 * std::clamp(state.Config->NumPuddles(), 1, 16);
            const F64 interval = ::Model::Configs::ConfigExtensions::PoisonIntervalF64(*state.Config);
            if (interval > F64::Zero) {
                // The largest count among the casters, since any spare puddle may go to any of
                // them.
                ticks = std::max(
                    ticks,
                    std::clamp(F64::FloorToInt(::Model::Configs::ConfigExtensions::PoisonLifetimeF64(*state.Config) /
                                               interval),
                               1, 64));
            }
        });
    if (puddles == 0) {
        return;
    }
    const auto room = static_cast<size_t>(puddles);
    const auto units = static_cast<size_t>(std::max(unitSystem_->characters.Count(), 0));
    puddles_.reserve(room);
    sparePuddles_.reserve(room);
    // Tops the spares up to the wanted number, so a repeated reset adds only what is missing.
    while (sparePuddles_.size() < room) {
        auto puddle = std::make_shared<Puddle>();
        puddle->Ticks.reserve(static_cast<size_t>(ticks));
        puddle->TimerId.reserve(64);
        sparePuddles_.push_back(std::move(puddle));
    }
    // Each tick search lives one step; a few volleys' at once.
    aoesNeedAdd_.reserve(room);
    aoesInProgress_.reserve(room);
    allUnitsInLastTick_.Reserve(units);
    allUnitsInPrevTick_.Reserve(units);
    tickCopy_.reserve(units);
}

// Can run inside Update's damage loop, which therefore works on a copy. A zero tick time lets the
// next war's first Update tick at once.
void PoisonDebuffPuddlesSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    nextTickTime_ = F64::Zero;
    puddles_.clear();
    allUnitsInLastTick_.Clear();
    allUnitsInPrevTick_.Clear();
}

}  // namespace Battle
