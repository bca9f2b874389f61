/*
 * Turns the targets chosen for a caster into water flows in two timed stages. OnTargetsChoosed
 * fills the target list up to the puddle count and spaces the puddles by the configured interval.
 * CreatePuddle announces a puddle and starts its flow delay, after which StartPuddleAoe hands the
 * flow to WaterPuddlesSystem. The number of each pending timer stands in timers_: a stage that
 * fires removes its own, and ClearData kills the rest.
 */
#include "battle/systems/WaterPuddlesTargeterSystem.h"

#include <algorithm>

#include "base/FixedText.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/systems/UnitStatesOfKind.h"
#include "battle/systems/WaterPuddlesSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

using BusEvents::Gameplay::Battle::Model::Connection::WaterPuddles::EventWaterPuddlesCreated;
using FixMath::F64;

void WaterPuddlesTargeterSystem::Initialize(IServiceLocator& locator) {
    PuddlesTargeterSystem::Initialize(locator);
    centralizedTimerService_ = locator.GetInstance<BattleTimerService>().get();
    waterPuddlesSystem_ = locator.GetInstance<WaterPuddlesSystem>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>().get();
}

int32_t WaterPuddlesTargeterSystem::GetSystemHashCode() {
    return PuddlesTargeterSystem::GetSystemHashCode() + static_cast<int32_t>(timers_.size());
}

// Number 7 gives "WaterPuddles_7". Both stages and ClearData build their ids here, which is what
// lets a timer be killed by its number alone.
std::string_view WaterPuddlesTargeterSystem::TimerIdText(IdText& text, uint64_t number) {
    return text.Assign("WaterPuddles_").AppendNumber(number).View();
}

// A number that is not in the list is ignored. CreatePuddle relies on this when it is called
// directly with 0 instead of from a timer.
void WaterPuddlesTargeterSystem::Forget(uint64_t timerId) {
    if (auto it = std::find(timers_.begin(), timers_.end(), timerId); it != timers_.end()) {
        timers_.erase(it);
    }
}

void WaterPuddlesTargeterSystem::OnTargetsChoosed(Unit& source, std::vector<Unit*>& targets,
                                                  WaterPuddlesMachineState& state) {
    // A negative count is treated as zero. The count only lengthens the list: surplus targets are
    // not cut and get a puddle too.
    const auto numPuddles = static_cast<size_t>(std::max(state.Config->NumPuddles(), 0));
    // Repeats the list from its start; the chooser already asked for enough targets.
    for (size_t i = 0; !targets.empty() && targets.size() < numPuddles; ++i) {
        // The index also runs over entries added by this loop. With targets A and B and 5 puddles
        // it appends A, B and then the A just added, giving A, B, A, B, A.
        Unit* again = targets[i];
        targets.push_back(again);
    }
    // Reports the length after the repeats, which is the number of puddles that will really be
    // created.
    state.CallPuddlesStaredEvent(static_cast<int32_t>(targets.size()));
    const F64 interval = state.Config->PuddlesIntervalF64();
    for (size_t i = 0; i < targets.size(); ++i) {
        Unit* target = targets[i];
        // With an interval of 2 and three targets the delays are 0, 2 and 4, so even the first
        // puddle goes through a timer. With no interval all puddles are created within this call.
        if (interval > F64::Zero) {
            const uint64_t id = centralizedTimerService_->NewUniqueId();
            timers_.push_back(id);
            IdText text;
            centralizedTimerService_->RegisterDelayed(
                interval * static_cast<int32_t>(i),
                [this, &state, &source, target, id] { CreatePuddle(state, source, *target, id); },
                TimerIdText(text, id));
        } else {
            CreatePuddle(state, source, *target, 0);
        }
    }
}

// Swaps the fired announcement timer for the flow timer, so a puddle has at most one number in the
// list at a time.
void WaterPuddlesTargeterSystem::CreatePuddle(WaterPuddlesMachineState& state, Unit& source, Unit& target,
                                              uint64_t timerId) {
    Forget(timerId);
    const uint64_t id = centralizedTimerService_->NewUniqueId();
    timers_.push_back(id);
    IdText text;
    // The flow goes where the target is when the delay ends, whatever became of it.
    centralizedTimerService_->RegisterDelayed(
        state.Config->FlowDelayF64(),
        [this, &state, &source, &target, id] {
            // The group is the target's own, so the flow looks for units on the target's side, not
            // the caster's.
            StartPuddleAoe(source, state, target.Position, target.Group, id);
        },
        TimerIdText(text, id));
    // Goes out when the flow delay begins, so listeners learn of the puddle and its target ahead
    // of the flow itself.
    bus_->Publish(EventWaterPuddlesCreated(&state, &target));
}

void WaterPuddlesTargeterSystem::StartPuddleAoe(Unit& source, WaterPuddlesMachineState& state,
                                                FixMath::F64Vec3 position, CharacterGroup targetGroup,
                                                uint64_t timerId) {
    Forget(timerId);
    waterPuddlesSystem_->AddAoe(0, source, state, position, targetGroup);
}

// Room for one search of every caster and their puddles, taken before the fight.
void WaterPuddlesTargeterSystem::ResetValues() {
    PuddlesTargeterSystem::ResetValues();
    int32_t casters = 0;
    int32_t puddles = 0;
    ForEachUnitStateOfKind<WaterPuddlesMachineState>(*unitSystem_,
                                                     [&casters, &puddles](const WaterPuddlesMachineState& state) {
                                                         ++casters;
                                                         // Counts at least one puddle per caster: casters
                                                         // with 3 and 0 puddles give 4, and so room for 8
                                                         // timers below.
                                                         puddles += std::max(state.Config->NumPuddles(), 1);
                                                     });
    if (casters == 0) {
        return;
    }
    // The second figure is the larger of the puddles and all units, so it covers a search that
    // finds everyone as well as a list lengthened by repeats.
    TakeRoom(casters, std::max(puddles, unitSystem_->characters.Count()));
    // Each puddle has its announcement and then its flow pending.
    timers_.reserve(2 * static_cast<size_t>(puddles));
}

void WaterPuddlesTargeterSystem::ClearData() {
    PuddlesTargeterSystem::ClearData();
    // The callbacks hold references to the state, the caster and the target, so pending timers are
    // killed before their numbers are forgotten. Once the list is empty they could no longer be
    // reached.
    for (const uint64_t id : timers_) {
        IdText text;
        centralizedTimerService_->Kill(TimerIdText(text, id));
    }
    timers_.clear();
}

}  // namespace Battle
