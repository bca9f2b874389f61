/*
 * Sends units running to random points and gives them back when the time is up. Start() goes
 * through Activate() and the base class's OrderUnits() to OrderUnit(), and registers a timer that
 * ends in Deactivate(). In between, Update() orders units whose special attack has finished and
 * stops those that have arrived. What OrderUnit() changes on a unit, Deactivate() has to undo, so
 * the two must be kept in step.
 */
#include "battle/navigation/AwayUnitNavigationSystem.h"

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
    // The base class fills bus_, so the subscription below depends on this call having run.
    BaseUnitNavigationSystem::Initialize(locator);
    bus_->Subscribe<EventWarManagerWarStarted>(this, &AwayUnitNavigationSystem::OnWarStarted);
    SetIsActive(false);
}

void AwayUnitNavigationSystem::Dispose() {
    // The destructor calls Dispose() again, and the base call below leaves bus_ null, so this
    // check lets the repeat pass. Unsubscribing has to come before that base call for the same
    // reason.
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarStarted>(this, &AwayUnitNavigationSystem::OnWarStarted);
    }
    BaseUnitNavigationSystem::Dispose();
}

bool AwayUnitNavigationSystem::Follows(const Unit& unit) const { return !unit.IsBoss(); }

void AwayUnitNavigationSystem::Start(const AbilityRunAwayConfig& config) {
    Activate(config.UnitActivationRestrictionIdRef());
    // While a run-away runs its timer is alive, and the timers refuse a second one.
    timerService_->RegisterDelayed(config.DurationF64(), [this] { Deactivate(true); }, TimerId);
}

void AwayUnitNavigationSystem::Activate(const AbilityRestrictionConfig* restriction) {
    if (IsActive()) {
        return;
    }
    ResetBossSteering();
    unitRestriction_ = restriction;
    SetIsActive(true);
    OrderUnits(restriction);
}

void AwayUnitNavigationSystem::OrderUnit(Unit& unit) {
    if (!unit.CanMove()) {
        return;
    }
    // Read from the boss manager and not handed down from Start(), because Update() also leads
    // here, later, for units that had to wait.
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
    OrderWaitingUnits();
    for (Unit* unit : Units()) {
        // ArrivalDistance is a squared length, so units stop within about 0.71 of the target:
        // offsets of 0.5 on x and z give 0.25 + 0.25 = 0.5 and stop, 0.6 on both gives 0.72 and
        // runs on.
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
    // Covers followed units that never got the order too, such as those still waiting. Dropping
    // their states keeps a later run-away from acting on a wait left over from this one.
    for (Unit* unit : Units()) {
        RestoreStatSpeed(*unit);
        unit->SetOverriddenMoveTarget(std::nullopt);
        unit->MinAttackDistanceForMove.Restore();
        attackStateService_->EnableAttack(*unit);
        DropWaitingStatesOf(*unit);
    }
    unitMoveToBossSystem_->ActivateUnits();
}

void AwayUnitNavigationSystem::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {}

void AwayUnitNavigationSystem::OnWarEnd() {
    // Otherwise the pending timer could still call Deactivate(). The base class has emptied the
    // unit list by now, so no unit is restored here.
    timerService_->Kill(TimerId, false);
    SetIsActive(false);
}

}  // namespace Battle
