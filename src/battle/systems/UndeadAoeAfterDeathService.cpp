/*
 * Waits for the death of each bearer and then places a poison cloud. ApplyAbility stores the state
 * and listens to the bearer's damage; OnDamaged reacts to a fatal hit by booking a timer for the
 * length of the death animation; ActionWhenDeadBodyHidden creates the cloud and drops the bearer's
 * bookkeeping. The end of the war cancels whatever is still waiting.
 */
#include "battle/systems/UndeadAoeAfterDeathService.h"

#include <string>

#include "base/Format.h"
#include "battle/content/AbilityPivotSharedDataRegistry.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/systems/UndeadCloudSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/CharacterAnimationType.h"
#include "battle/world/Damage.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/Unit.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
namespace ConfigExtensions = Model::Configs::ConfigExtensions;

UndeadAoeAfterDeathService::~UndeadAoeAfterDeathService() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UndeadAoeAfterDeathService::OnWarEnded);
    }
}

void UndeadAoeAfterDeathService::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    animationService_ = locator.GetInstance<IAnimationService>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    abilityPivotStorage_ = locator.GetInstance<AbilityPivotSharedDataRegistry>();
    undeadCloudSystem_ = locator.GetInstance<UndeadCloudSystem>().get();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UndeadAoeAfterDeathService::OnWarEnded);
}

// Applying the ability again to the same bearer replaces the stored subscription instead of adding
// a second, which would make one fatal hit book two clouds.
void UndeadAoeAfterDeathService::ApplyAbility(UndeadAoeAfterDeathMachineState& state) {
    Unit* unit = &state.Owner();
    states_.SetItem(unit, &state);
    auto subscription = unit->Damaged.Subscribe([this](Unit& damaged, const Damage& damage) { OnDamaged(damaged, damage); });
    for (auto& entry : damaged_) {
        if (entry.first == unit) {
            entry.second = std::move(subscription);
            return;
        }
    }
    damaged_.emplace_back(unit, std::move(subscription));
}

// Runs on every hit of a bearer, but goes on only when health has reached zero and the bearer is
// still awaited.
void UndeadAoeAfterDeathService::OnDamaged(Unit& unit, const Damage& /*damage*/) {
    if (unit.Health > F64::Zero || !states_.ContainsKey(&unit)) {
        return;
    }
    UndeadAoeAfterDeathMachineState* state = states_.Item(&unit);
    const F64 delay = animationService_->GetAnimationDuration(unit, CharacterAnimationType::Death);
    // Read now and captured by value, so the cloud's place does not depend on what happens to the
    // body during the animation.
    const F64Vec3 pivot =
        AbilityPivotStorageExtensions::GetPosition(*abilityPivotStorage_, unit, std::string(CloudVfxPivotKey));
    // The unique part gives bearers dying at the same time separate timers, so ClearState can kill
    // one without touching the others.
    state->TimerId = Ember::Format("{0}_{1}", "UndeadAoeAfterDeathService_cloud", timerService_->NewUniqueIdText());
    timerService_->RegisterDelayed(delay, [this, state, pivot] { ActionWhenDeadBodyHidden(*state, pivot); },
                                   state->TimerId);
}

void UndeadAoeAfterDeathService::ActionWhenDeadBodyHidden(UndeadAoeAfterDeathMachineState& state,
                                                          F64Vec3 pivotPosition) {
    Unit& unit = state.Owner();
    const auto& config = state.Config();
    // The inverted group aims the cloud at the side opposing the bearer.
    undeadCloudSystem_->AddAoePuddle(unit, ConfigExtensions::AoeRadiusF64(config), pivotPosition, Invert(unit.Group),
                                     ConfigExtensions::AoeDurationF64(config), F64::One, state);
    ::BusEvents::EventVFXCallView event(&state, {});
    bus_->Publish(event);
    ClearState(state);
    states_.Remove(&unit);
}

// Gives up the subscription and the timer but leaves states_ alone, so each caller removes its own
// entry afterwards. At most one subscription exists per bearer, hence the early break. An empty
// TimerId means no fatal hit has come yet and there is nothing to kill.
void UndeadAoeAfterDeathService::ClearState(UndeadAoeAfterDeathMachineState& state) {
    for (auto it = damaged_.begin(); it != damaged_.end(); ++it) {
        if (it->first == &state.Owner()) {
            damaged_.erase(it);
            break;
        }
    }
    if (!state.TimerId.empty()) {
        timerService_->Kill(state.TimerId, false);
    }
}

void UndeadAoeAfterDeathService::OnWarEnded(EventWarManagerWarEnded& /*e*/) {
    std::vector<UndeadAoeAfterDeathMachineState*> states;
    for (const auto& entry : states_) {
        states.push_back(entry.second);
    }
    for (auto* state : states) {
        ClearState(*state);
    }
    // Cleared last, since ClearState has not removed the entries itself.
    states_.Clear();
}

}  // namespace Battle
