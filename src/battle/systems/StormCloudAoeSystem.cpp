/*
 * Keeps a chain of searches and strikes going for each cloud. AddAoe fills the lightning count,
 * starts the first search and schedules the stop; ProcessAreaEffect gathers the units found,
 * PostprocessAreaEffects draws one of them, and AddLightningAoe hits it and schedules the next
 * search. cloudStates_ ties these steps together by mapping a search's area id to the caster's
 * state, which holds the targets and the lightnings left. The id of the first search stands for
 * the whole cloud in the visual effect and in the stop event.
 */
#include "battle/systems/StormCloudAoeSystem.h"

#include <algorithm>
#include <any>
#include <limits>
#include <utility>
#include <vector>

#include "battle/combat/StormCloudMachineState.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityStormCloudConfig.h"
#include "math/F64Quat.h"

namespace Battle {

using BusEvents::Gameplay::Battle::Model::Connection::StormCloud::EventStormCloudAoeSystemStop;
using FixMath::F64;
using FixMath::F64Vec3;

StormCloudAoeSystem::~StormCloudAoeSystem() {
    // The bus is null if Initialize never ran. It is held as a shared pointer, unlike the other
    // services, so it still exists when the subscription is taken back here.
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &StormCloudAoeSystem::OnWarEnded);
    }
}

void StormCloudAoeSystem::Initialize(IServiceLocator& locator) {
    UnitAreaSystemBase::Initialize(locator);
    timerService_ = locator.GetInstance<BattleTimerService>().get();
    unitAreaOfEffectSystem_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
    battleRandom_ = locator.GetInstance<BattleRandom>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &StormCloudAoeSystem::OnWarEnded);
}

// Adding the entry count makes a difference in running clouds show in the hash.
int32_t StormCloudAoeSystem::GetSystemHashCode() {
    return UnitAreaSystemBase::GetSystemHashCode() + cloudStates_.Count();
}

void StormCloudAoeSystem::AddAoe(StormCloudMachineState& state) {
    const auto& config = *state.Config;
    state.LightningsLeft = config.LightningCount();
    const int32_t first = AddCloudAoe(state);
    StormCloudMachineState* target = &state;
    // Five lightnings with a delay of 0.5 stop the cloud after 2.5. The search has to start first
    // because the callback needs its id, and the state must outlive the timer.
    timerService_->RegisterDelayed(F64(config.LightningCount()) * config.LightningDelayF64(),
                                   [this, target, first] { Stop(*target, first); });
    // The next cloud overwrites this same object, so a listener that needs the values later has to
    // copy them.
    EventVFXCall& call = VfxCall();
    call.TargetPosition = state.CloudPosition;
    call.VFXMeta.SetItem(std::string_view(AoeIdMetaName), std::any(first));
    call.VFXMeta.SetItem(std::string_view(StormRadiusMetaName), std::any(config.StormCloudRadius()));
    bus_->Publish(call);
}

EventVFXCall& StormCloudAoeSystem::VfxCall() {
    if (!vfxCall_) {
        // Both keys are entered once, with placeholder values; AddAoe then only replaces what is
        // stored under them.
        EventVFXCall::Meta meta;
        meta.Add(AoeIdMetaName, std::any(0));
        meta.Add(StormRadiusMetaName, std::any());
        vfxCall_.emplace(VfxTemplateKey, F64Vec3(), FixMath::F64Quat::Identity(), std::move(meta));
    }
    return *vfxCall_;
}

int32_t StormCloudAoeSystem::AddCloudAoe(StormCloudMachineState& state) {
    // Without this the units of the previous search could be struck although they have left the
    // cloud.
    state.CloudTargets.clear();
    Unit& caster = state.Owner();
    const F64 radius = state.Config->StormCloudRadiusF64();
    // The opposing group is worked out anew for every search, so a caster that changes sides
    // searches the other group from the next one on.
    const AreaEffect area = UnitAreaSystemBase::AddAoe(caster, radius, radius, F64::Zero, state.CloudPosition,
                                                       Invert(caster.Group), true, 360, false,
                                                       std::numeric_limits<int32_t>::max(), true, false, F64::Zero,
                                                       F64::Zero);
    cloudStates_.SetItem(area.id, &state);
    return area.id;
}

void StormCloudAoeSystem::ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) {
    StormCloudMachineState* state = nullptr;
    // Only collects; the hit comes later in PostprocessAreaEffects. An area whose entry has been
    // removed by Stop or a reset finds no state and is ignored.
    if (cloudStates_.TryGetValue(areaEffect.id, state)) {
        state->CloudTargets.push_back(&destCharacter);
    }
}

// Every entry strikes, also one whose own search was handled earlier and still waits.
void StormCloudAoeSystem::PostprocessAreaEffects() {
    // The walk list is kept between steps; a nested walk would take a fresh one.
    std::vector<std::pair<int32_t, StormCloudMachineState*>> entries = std::move(walk_);
    entries.clear();
    // The walk goes over a copy, so a strike that leads to entries being added or removed cannot
    // upset the iteration.
    for (const auto& entry : cloudStates_) {
        entries.emplace_back(entry.first, entry.second);
    }
    for (const auto& entry : entries) {
        StormCloudMachineState& state = *entry.second;
        // An empty list means a search still pending or one that found nobody. Nothing is struck
        // and no further search is scheduled from here, which is how a cloud over empty ground
        // ends early.
        if (state.CloudTargets.empty()) {
            continue;
        }
        // Clouds draw in the order of their entries, and a cloud without targets draws nothing, so
        // changing this order changes which unit a given random sequence hits.
        Unit* struck = battleRandom_->GetRandomElement(state.CloudTargets);
        AddLightningAoe(state, struck->Position, struck->Group, entry.first);
    }
    entries.clear();
    walk_ = std::move(entries);
}

void StormCloudAoeSystem::AddLightningAoe(StormCloudMachineState& cloudState, F64Vec3 lightningPosition,
                                          CharacterGroup aoeGroup, int32_t aoeId) {
    const auto& config = *cloudState.Config;
    const F64 attack(config.LightningAttack());
    // The hit is aimed at the struck unit's own group and centred where that unit stands now, with
    // the cloud's caster as its source.
    unitAreaOfEffectSystem_->AddAoe(attack, config.LightningAoeRadiusF64(), lightningPosition, cloudState.Owner(),
                                    aoeGroup, F64::Zero, config.AttackType(), false, &cloudState, attack, 0,
                                    std::nullopt, false, nullptr, nullptr, false, false, false);
    cloudState.CurrentLightningPosition = lightningPosition;
    cloudState.LightningsLeft -= 1;
    StormCloudMachineState* state = &cloudState;
    // The old entry goes before the new search adds its own. The count is tested when the timer
    // fires, so strikes made in the meantime are included: a count of 1 drops to 0 with this
    // strike and no search follows.
    timerService_->RegisterDelayed(config.LightningDelayF64(), [this, state, aoeId] {
        cloudStates_.Remove(aoeId);
        if (state->LightningsLeft > 0) {
            AddCloudAoe(*state);
        }
    });
}

void StormCloudAoeSystem::Stop(StormCloudMachineState& state, int32_t aoeId) {
    // Emptying the list keeps other entries of the same state from striking with targets already
    // found. The event carries the id the visual effect was started with.
    state.CloudTargets.clear();
    cloudStates_.Remove(aoeId);
    bus_->Publish(EventStormCloudAoeSystemStop(aoeId));
}

void StormCloudAoeSystem::ResetValues() {
    UnitAreaSystemBase::ResetValues();
    cloudStates_.Clear();
    // Before the fight: two clouds of every caster at once, each able to find every unit.
    int32_t casters = 0;
    // A negative count would turn into a huge size in the cast, hence the lower bound of zero.
    const auto units = static_cast<size_t>(std::max(unitSystem_->characters.Count(), 0));
    ForEachUnitStateOfKind<StormCloudMachineState>(*unitSystem_, [&casters, units](StormCloudMachineState& state) {
        ++casters;
        state.CloudTargets.reserve(units);
    });
    if (casters == 0) {
        return;
    }
    // Three casters reserve room for six areas, and every caster's target list has room for all
    // units, so the lists need not grow in the middle of a fight.
    const auto areas = static_cast<size_t>(2 * casters);
    aoesNeedAdd_.reserve(areas);
    aoesInProgress_.reserve(areas);
    walk_.reserve(areas);
    cloudStates_.Reserve(2 * casters);
    cloudStates_.KeepRoom(2 * casters);
}

void StormCloudAoeSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { ResetValues(); }

}  // namespace Battle
