/*
 * Finds targets for power jumps and breaks off jumps that are under way when their unit loses its
 * own control. Searches are queued with TryAssignUnitInMaxMinRadius, answered together by the job,
 * and handed back to the waiting states in ProcessJobResults. Separately, StartJump and FinishJump
 * maintain a map from each jumping unit to its state. The bus handlers use that map to stop a jump
 * on aggression, mind control or a rise of the AI-disabling stat. A battle set-up empties both the
 * queue and the map.
 */
#include "battle/systems/UnitPowerJumpSystem.h"

#include "battle/combat/PowerJumpMachineState.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/PowerJumpService.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/systems/TargetingSystemTargetMinions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/IConfigManager.h"
#include "config/battle/StatAliasConfig.h"
#include "records/modes/BattleMode.h"

namespace Battle {

using FixMath::F64;
using ::BusEvents::Units::StatusEffects::EventUnitAggression;

void UnitPowerJumpSystem::Initialize(IServiceLocator& locator) {
    // Kept as a plain pointer for the later lookup in StopJump, so the locator must outlive this
    // system.
    locator_ = &locator;
    unitSystem_ = locator.GetInstance<UnitSystem>();
    targetingSystem_ = locator.GetInstance<TargetingSystem>();
    random_ = locator.GetInstance<BattleRandom>();
    battleService_ = locator.GetInstance<IBattleService>();
    minionTargeting_ = locator.GetInstance<TargetingSystemTargetMinions>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    const auto* alias = locator.GetInstance<::Model::Configs::IConfigManager>()->StatAlias();
    // Stays empty when there is no alias config, and OnStatChanged then ignores each stat change.
    aiDisabledStat_ = alias != nullptr ? alias->AiDisabled() : std::nullopt;
    QueuedSearchSystem::Initialize(locator);
    bus_->Subscribe<EventUnitAggression>(this, &UnitPowerJumpSystem::OnAggression);
    bus_->Subscribe<EventUnitStatusMindControl>(this, &UnitPowerJumpSystem::OnMindControl);
    bus_->Subscribe<EventStatChanged>(this, &UnitPowerJumpSystem::OnStatChanged);
    bus_->Subscribe<EventBattleSetup>(this, &UnitPowerJumpSystem::OnBattleSetup);
}

void UnitPowerJumpSystem::Dispose() {
    // The bus is null if Initialize never ran. The four handlers here must match those subscribed
    // there, or the bus would keep one bound to this object.
    if (bus_) {
        bus_->Unsubscribe<EventUnitAggression>(this, &UnitPowerJumpSystem::OnAggression);
        bus_->Unsubscribe<EventUnitStatusMindControl>(this, &UnitPowerJumpSystem::OnMindControl);
        bus_->Unsubscribe<EventStatChanged>(this, &UnitPowerJumpSystem::OnStatChanged);
        bus_->Unsubscribe<EventBattleSetup>(this, &UnitPowerJumpSystem::OnBattleSetup);
    }
    QueuedSearchSystem::Dispose();
}

int32_t UnitPowerJumpSystem::GetSystemHashCode() {
    return static_cast<int32_t>(QueuedCount()) + unitsJumping_.Count();
}

void UnitPowerJumpSystem::TryAssignUnitInMaxMinRadius(Unit& sourceUnit, PowerJumpMachineState& state,
                                                      CharacterGroup targetGroup, F64 minRadius, F64 maxRadius) {
    // The search area is a ring given by squared bounds: radii 2 and 5 become 4 and 25. Squaring
    // loses the sign, so a negative radius would act like its positive counterpart.
    Enqueue(state, {sourceUnit.Position, minRadius * minRadius, maxRadius * maxRadius,
                    targetingSystem_->GetGroupsMask(targetGroup)});
}

void UnitPowerJumpSystem::StartJump(Unit& unit, PowerJumpMachineState& state) {
    // The first state registered stays until FinishJump or a battle set-up; a second start for the
    // same unit changes nothing.
    if (!unitsJumping_.ContainsKey(&unit)) {
        unitsJumping_.Add(&unit, &state);
    }
}

// The map holds plain pointers to the unit and its state, so an entry has to be gone before either
// object is destroyed.
void UnitPowerJumpSystem::FinishJump(Unit& unit) { unitsJumping_.Remove(&unit); }

std::unique_ptr<GetUnitsInMinMaxRadiusJob> UnitPowerJumpSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<GetUnitsInMinMaxRadiusJob>(ElementsInfos(), *unitSystem_, *targetingSystem_, *random_,
                                                       locator);
}

void UnitPowerJumpSystem::ProcessJobResults() {
    const std::vector<int32_t>& targets = GetJob().Targets();
    const bool bossMode = Meta::Modes::BattleModeExtensions::IsBoss(battleService_->CurrentBattleMode());
    const auto& states = States();
    // Targets and states are parallel lists: targets[i] answers the search of states[i]. The loop
    // ends with the shorter one.
    for (size_t i = 0; i < states.size() && i < targets.size(); ++i) {
        PowerJumpMachineState& state = *states[i];
        const int32_t index = targets[i];
        // An index outside the unit list, such as -1, means that no target was found. The state
        // then just stops searching, and its target is not touched here.
        Unit* target = index >= 0 && index < unitSystem_->characters.Count() ? unitSystem_->characters[index] : nullptr;
        if (target == nullptr) {
            state.IsSearchingEnemy = false;
        } else if (!bossMode || minionTargeting_->IsActive()) {
            state.SetTarget(target);
        } else {
            state.SetTarget(nullptr);
            state.IsSearchingEnemy = false;
        }
    }
}

void UnitPowerJumpSystem::OnAggression(const EventUnitAggression& event) {
    if (event.IsActive) {
        StopJump(event.Target);
    }
}

void UnitPowerJumpSystem::OnMindControl(const EventUnitStatusMindControl& event) {
    if (event.IsActive) {
        StopJump(event.Target);
    }
}

void UnitPowerJumpSystem::OnStatChanged(const EventStatChanged& event) {
    // Only a rise to a positive value counts. A change from 0 to 1 stops the jump, while 2 to 1, 1
    // to 1 and 1 to 0 do not.
    if (aiDisabledStat_ && event.StatId == *aiDisabledStat_ && event.Value > 0 && event.Value > event.PrevValue) {
        StopJump(event.Unit);
    }
}

// Forgets running jumps without stopping them through the service, so no state from the previous
// battle is called.
void UnitPowerJumpSystem::OnBattleSetup(const EventBattleSetup& /*event*/) {
    ClearQueues();
    unitsJumping_.Clear();
}

void UnitPowerJumpSystem::StopJump(Unit* unit) {
    // Lets the handlers pass on any unit, including null or one that is not jumping.
    if (unit == nullptr || !unitsJumping_.ContainsKey(unit)) {
        return;
    }
    // Looked up on the first stop, so the service need not be available during Initialize. Only a
    // plain pointer is cached, which relies on the service being kept alive elsewhere.
    if (service_ == nullptr) {
        service_ = locator_->GetInstance<PowerJumpService>().get();
    }
    // The map entry is not removed by this method itself; that is the task of FinishJump.
    service_->Stop(*unitsJumping_.Item(unit));
}

}  // namespace Battle
