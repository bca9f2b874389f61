#include "battle/navigation/AwayUnitNavigationSystem.h"

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/ILocation.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSpeed.h"
#include "config/battle/AbilityRunAwayConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityRestrictionConfig;
using ::Model::Configs::AbilityRunAwayConfig;

AwayUnitNavigationSystem::~AwayUnitNavigationSystem() { Dispose(); }

std::string_view AwayUnitNavigationSystem::GetSystemTypeName() const {
    return Ember::TypeName<AwayUnitNavigationSystem>();
}

void AwayUnitNavigationSystem::Initialize(IServiceLocator& locator) {
    moveService_ = locator.GetInstance<IMoveService>();
    attackStateService_ = locator.GetInstance<AttackStateService>();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    rangeUnitsKeepDistanceSystem_ = locator.GetInstance<RangeUnitsKeepDistanceSystem>();
    unitMoveToBossSystem_ = locator.GetInstance<UnitMoveToBossSystem>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    location_ = locator.GetInstance<ILocation>();
    bossManager_ = locator.GetInstance<BattleBossManager>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &AwayUnitNavigationSystem::OnUnitCreated);
    bus_->Subscribe<EventUnitDisposed>(this, &AwayUnitNavigationSystem::OnUnitDisposed);
    bus_->Subscribe<EventWarManagerWarStarted>(this, &AwayUnitNavigationSystem::OnWarStarted);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &AwayUnitNavigationSystem::OnWarEnded);
    SetIsActive(false);
}

void AwayUnitNavigationSystem::Dispose() {
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventUnitCreated>(this, &AwayUnitNavigationSystem::OnUnitCreated);
    bus_->Unsubscribe<EventUnitDisposed>(this, &AwayUnitNavigationSystem::OnUnitDisposed);
    bus_->Unsubscribe<EventWarManagerWarStarted>(this, &AwayUnitNavigationSystem::OnWarStarted);
    bus_->Unsubscribe<EventWarManagerWarEnded>(this, &AwayUnitNavigationSystem::OnWarEnded);
    bus_.reset();
}

int32_t AwayUnitNavigationSystem::GetSystemHashCode() {
    return static_cast<int32_t>(units_.size() + waitingStates_.size());
}

void AwayUnitNavigationSystem::Start(const AbilityRunAwayConfig& config) {
    Activate(config.UnitActivationRestrictionIdRef());
    // While a run-away runs its timer is alive, and the timers refuse a second one.
    timerService_->RegisterDelayed(config.DurationF64(), [this] { Deactivate(true); }, std::string(TimerId));
}

void AwayUnitNavigationSystem::Activate(const AbilityRestrictionConfig* restriction) {
    if (IsActive()) {
        return;
    }
    rangeUnitsKeepDistanceSystem_->ResetUnits();
    unitMoveToBossSystem_->ResetUnits();
    unitRestriction_ = restriction;
    SetIsActive(true);
    for (Unit* unit : units_) {
        AttackMachineState* inProgress = nullptr;
        if (abilityRestrictionService_->HasRestriction(unit, restriction) &&
            unit->TryGetSpecialAttackInProgress(inProgress)) {
            if (std::find(waitingStates_.begin(), waitingStates_.end(), inProgress) == waitingStates_.end()) {
                waitingStates_.push_back(inProgress);
            }
        } else {
            ActivateUnit(*unit);
        }
    }
}

void AwayUnitNavigationSystem::ActivateUnit(Unit& unit) {
    if (!unit.CanMove()) {
        return;
    }
    const auto* runAway = dynamic_cast<const AbilityRunAwayConfig*>(bossManager_->PlayerAbility());
    if (runAway == nullptr) {
        throw Ember::InvalidCastException("The boss battle's player ability is not a run-away ability");
    }
    unit.SetOverriddenMoveTarget(location_->GetRandomPositionAwayMoveTo());
    unit.MinAttackDistanceForMove.Override(F64::One);
    unit.SetSpeed(runAway->MoveSpeedF64());
    attackStateService_->DisableAttack(unit);
}

void AwayUnitNavigationSystem::Update() {
    for (size_t i = waitingStates_.size(); i-- > 0;) {
        AttackMachineState* state = waitingStates_[i];
        if (!state->IsAttacking()) {
            waitingStates_.erase(waitingStates_.begin() + static_cast<std::ptrdiff_t>(i));
            ActivateUnit(state->Owner());
        }
    }
    for (Unit* unit : units_) {
        const std::optional<F64Vec3>& target = unit->OverriddenMoveTarget();
        // The target stays set after the stop.
        if (target && F64Vec3::LengthSqr(*target - unit->Position) <= ArrivalDistance) {
            moveService_->Stop(*unit);
        }
    }
}

void AwayUnitNavigationSystem::Deactivate(bool /*isRestoreSpeed*/) {
    if (!IsActive()) {
        return;
    }
    SetIsActive(false);
    for (Unit* unit : units_) {
        RestoreStatSpeed(*unit);
        unit->SetOverriddenMoveTarget(std::nullopt);
        unit->MinAttackDistanceForMove.Restore();
        attackStateService_->EnableAttack(*unit);
        DropWaitingStatesOf(*unit);
    }
    unitMoveToBossSystem_->ActivateUnits();
}

void AwayUnitNavigationSystem::DropWaitingStatesOf(const Unit& unit) {
    std::erase_if(waitingStates_, [&unit](AttackMachineState* state) { return &state->Owner() == &unit; });
}

void AwayUnitNavigationSystem::OnUnitCreated(const EventUnitCreated& event) {
    if (!event.Unit->IsBoss()) {
        units_.push_back(event.Unit);
    }
}

// A disposed unit's states go with it, so none of them is left waiting.
void AwayUnitNavigationSystem::OnUnitDisposed(const EventUnitDisposed& event) {
    std::erase(units_, event.Unit);
    DropWaitingStatesOf(*event.Unit);
}

void AwayUnitNavigationSystem::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {}

void AwayUnitNavigationSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    timerService_->Kill(std::string(TimerId), false);
    units_.clear();
    waitingStates_.clear();
    SetIsActive(false);
}

}  // namespace Battle
