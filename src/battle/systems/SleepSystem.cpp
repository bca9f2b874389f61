#include "battle/systems/SleepSystem.h"

#include <algorithm>
#include <string>

#include "base/FixedText.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilitySleepConfig.h"

namespace Battle {

using ::BusEvents::Abilities::EventAbilitySleepStop;
using ::BusEvents::Abilities::Effects::EventEffectApplied;
using FixMath::F64;

namespace {

// The timer ids' text room: a prefix and the timers' unique number.
constexpr size_t kTimerIdRoom = 24;

const ::Model::Configs::EffectConfig* TargetEffect(const SleepMachineState& state) {
    const auto* info = state.Ability().AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

}  // namespace

SleepSystem::~SleepSystem() { Unsubscribe(); }

void SleepSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    battleTimerService_ = locator.GetInstance<BattleTimerService>().get();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    battlefieldOwner_ = locator.GetInstance<BattlefieldOwner>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    battleRandom_ = locator.GetInstance<BattleRandom>().get();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &SleepSystem::OnWarEnded);
    bus_->Subscribe<EventEffectApplied>(this, &SleepSystem::OnEffectApplied);
}

void SleepSystem::Dispose() {
    UnitAreaSystemBase::Dispose();
    Unsubscribe();
}

void SleepSystem::Unsubscribe() {
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventWarManagerWarEnded>(this, &SleepSystem::OnWarEnded);
    bus_->Unsubscribe<EventEffectApplied>(this, &SleepSystem::OnEffectApplied);
    bus_.reset();
}

int32_t SleepSystem::GetSystemHashCode() {
    return UnitAreaSystemBase::GetSystemHashCode() + static_cast<int32_t>(states_.size());
}

void SleepSystem::AddAoe(SleepMachineState& machineState) {
    // One cast per state: a new one ends the running one as its wake timer would.
    if (auto it = std::find(states_.begin(), states_.end(), &machineState); it != states_.end()) {
        EndCast(machineState);
    }
    Unit& caster = machineState.Owner();
    const CharacterGroup enemies = Invert(caster.Group);
    // A kept list: a cast picks its centres from every enemy.
    std::vector<Unit*>& candidates = candidates_;
    candidates.clear();
    if (Battlefield* battlefield = battlefieldOwner_->CurrentBattlefield()) {
        for (Unit* unit : battlefield->Units) {
            if (unit != nullptr && unit->IsActive() && unit->Group == enemies) {
                candidates.push_back(unit);
            }
        }
    }
    const auto wanted = static_cast<size_t>(std::max(0, machineState.Config->AoeNumber()));
    while (!candidates.empty() && machineState.SleepAreaCenters.size() < wanted) {
        const int32_t n = battleRandom_->Next();
        const auto index = static_cast<size_t>(n) % candidates.size();
        machineState.SleepAreaCenters.push_back(candidates[index]->Position);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    Absorb(machineState);
    candidates.clear();
    // Written in place, so the timer's capture stays inline and the state's string keeps its room.
    Ember::FixedText<kTimerIdRoom> wakeId;
    wakeId.Assign("SleepWake_").AppendNumber(battleTimerService_->NewUniqueId());
    machineState.WakeTimerId.assign(wakeId.View());
    SleepMachineState* state = &machineState;
    battleTimerService_->RegisterDelayed(
        machineState.Config->AoeDurationF64(),
        [this, state, wakeId] {
            // A timer of a cast already cleared does nothing.
            if (state->WakeTimerId == wakeId.View()) {
                EndCast(*state);
            }
        },
        wakeId.View());
    states_.push_back(state);
}

void SleepSystem::Absorb(SleepMachineState& state) {
    // Removed one by one, not cleared: the set keeps the nodes for this pass's ids.
    while (state.SleepAreaAoeIds.Count() > 0) {
        const int32_t id = *state.SleepAreaAoeIds.begin();
        state.SleepAreaAoeIds.Remove(id);
    }
    Unit& caster = state.Owner();
    const F64 radius = state.Config->AoeRadiusF64();
    for (const FixMath::F64Vec3& centre : state.SleepAreaCenters) {
        const AreaEffect area =
            UnitAreaSystemBase::AddAoe(caster, radius, radius, F64::Zero, centre, Invert(caster.Group), false, 360,
                                       true, state.Config->AoeMaxUnits(), false, false, F64::Zero, F64::Zero);
        state.SleepAreaAoeIds.Add(area.id);
    }
    // The id is written in place and kept in the state's string, whose room is reused: the
    // absorb repeats every few steps for as long as the cast lasts.
    Ember::FixedText<kTimerIdRoom> absorbId;
    absorbId.Assign("SleepAbsorb_").AppendNumber(battleTimerService_->NewUniqueId());
    state.AbsorbTimerId.assign(absorbId.View());
    SleepMachineState* target = &state;
    battleTimerService_->RegisterDelayed(
        AbsorbDelaySeconds,
        [this, target, absorbId] {
            if (target->AbsorbTimerId == absorbId.View()) {
                Absorb(*target);
            }
        },
        absorbId.View());
}

void SleepSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    for (SleepMachineState* state : states_) {
        if (!state->SleepAreaAoeIds.Contains(areaEffect.id) || state->Absorbed.Contains(&destCharacter) ||
            state->UnitsImmuneToCurrentSleep.Contains(&destCharacter)) {
            continue;
        }
        if (abilityRestrictionService_->HasRestriction(&destCharacter, state->Config->TargetSleepRestrictionIdRef())) {
            continue;
        }
        state->Absorbed.Add(&destCharacter);
        effectService_->ApplyEffect(&destCharacter, &state->Owner(), TargetEffect(*state));
        state->DamagedSubscriptions.emplace_back(
            &destCharacter,
            destCharacter.Damaged.Subscribe([this](Unit& unit, const Damage& /*damage*/) { OnDamaged(unit); }));
        AttackStateService::DisableAttack(destCharacter);
        return;
    }
}

void SleepSystem::ClearSleep(SleepMachineState& state, Unit& unit) {
    effectService_->RemoveEffect(&unit, &state.Owner(), TargetEffect(state));
    auto& hooks = state.DamagedSubscriptions;
    if (auto it = std::find_if(hooks.begin(), hooks.end(), [&unit](const auto& hook) { return hook.first == &unit; });
        it != hooks.end()) {
        hooks.erase(it);
    }
    AttackStateService::EnableAttack(unit);
    bus_->Publish(EventAbilitySleepStop(&state, &unit));
}

void SleepSystem::WakeUnit(SleepMachineState& state, Unit& unit) {
    ClearSleep(state, unit);
    state.Absorbed.Remove(&unit);
    state.UnitsImmuneToCurrentSleep.Add(&unit);
}

void SleepSystem::OnDamaged(Unit& unit) {
    // Only a sleeper's damage wakes anyone; only then is the list copied, since waking can end a cast.
    if (std::none_of(states_.begin(), states_.end(), [&unit](SleepMachineState* state) {
            return state->Absorbed.Contains(&unit);
        })) {
        return;
    }
    ForEachRunningCast([this, &unit](SleepMachineState& state) {
        if (state.Absorbed.Contains(&unit)) {
            WakeUnit(state, unit);
        }
    });
}

void SleepSystem::OnEffectApplied(const EventEffectApplied& event) {
    if (event.Unit == nullptr) {
        return;
    }
    const auto wakes = [&](SleepMachineState* state) {
        return state->Absorbed.Contains(event.Unit) &&
               abilityRestrictionService_->HasRestriction(event.Unit,
                                                          state->Config->TargetCancelSleepRestrictionIdRef());
    };
    // Most effects wake nobody; only then is the list copied, since waking a unit can end a cast.
    if (std::none_of(states_.begin(), states_.end(), wakes)) {
        return;
    }
    ForEachRunningCast([this, &wakes, &event](SleepMachineState& state) {
        if (wakes(&state)) {
            WakeUnit(state, *event.Unit);
        }
    });
}

template <class F>
void SleepSystem::ForEachRunningCast(F&& visit) {
    // The casts as they stood at the call; the kept copy serves the outermost walk, a nested
    // walk takes its own.
    std::vector<SleepMachineState*> states;
    const bool outer = !walking_;
    if (outer) {
        states.swap(walk_);
        walking_ = true;
    }
    states.assign(states_.begin(), states_.end());
    try {
        for (SleepMachineState* state : states) {
            visit(*state);
        }
    } catch (...) {
        if (outer) {
            walking_ = false;
        }
        throw;
    }
    if (outer) {
        states.clear();
        states.swap(walk_);
        walking_ = false;
    }
}

void SleepSystem::ClearCast(SleepMachineState& state) {
    // The kept list serves the outermost call; a clear nested in a sleeper's release copies.
    std::vector<Unit*> sleepers;
    const bool outer = !clearing_;
    if (outer) {
        sleepers.swap(sleepers_);
        clearing_ = true;
    }
    for (Unit* unit : state.Absorbed) {
        sleepers.push_back(unit);
    }
    for (Unit* unit : sleepers) {
        ClearSleep(state, *unit);
    }
    if (outer) {
        sleepers.clear();
        sleepers.swap(sleepers_);
        clearing_ = false;
    }
    state.SleepAreaCenters.clear();
    state.Absorbed.Clear();
    state.UnitsImmuneToCurrentSleep.Clear();
    battleTimerService_->Kill(state.AbsorbTimerId, true);
    battleTimerService_->Kill(state.WakeTimerId, true);
    // A parked timer that outlives the kill finds its id gone and does nothing.
    state.AbsorbTimerId.clear();
    state.WakeTimerId.clear();
}

void SleepSystem::EndCast(SleepMachineState& state) {
    ClearCast(state);
    states_.erase(std::remove(states_.begin(), states_.end(), &state), states_.end());
}

void SleepSystem::CancelAll() {
    const std::vector<SleepMachineState*> states = states_;
    for (SleepMachineState* state : states) {
        ClearCast(*state);
    }
    states_.clear();
}

void SleepSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { CancelAll(); }

void SleepSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    CancelAll();
    TakeRoom();
}

// Every caster may hold every unit asleep or immune at once: the room is taken when the armies
// are set up, not on the casts of the fight.
void SleepSystem::TakeRoom() {
    if (!unitSystem_) {
        return;
    }
    const int32_t units = unitSystem_->characters.Count();
    size_t casters = 0;
    ForEachUnitStateOfKind<SleepMachineState>(*unitSystem_, [units, &casters](SleepMachineState& state) {
        ++casters;
        const int32_t areas = std::max(0, state.Config->AoeNumber());
        state.SleepAreaCenters.reserve(static_cast<size_t>(areas));
        state.SleepAreaAoeIds.Reserve(areas);
        state.Absorbed.Reserve(units);
        state.UnitsImmuneToCurrentSleep.Reserve(units);
        state.DamagedSubscriptions.reserve(static_cast<size_t>(units));
        state.WakeTimerId.reserve(kTimerIdRoom);
        state.AbsorbTimerId.reserve(kTimerIdRoom);
    });
    if (casters == 0) {
        return;
    }
    states_.reserve(casters);
    walk_.reserve(casters);
    candidates_.reserve(static_cast<size_t>(units));
    sleepers_.reserve(static_cast<size_t>(units));
}

void SleepStateMachine::Initialize(IServiceLocator& locator) {
    sleepSystem_ = locator.GetInstance<SleepSystem>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void SleepStateMachine::PerformAttack(SleepMachineState& state) { sleepSystem_->AddAoe(state); }

}  // namespace Battle
