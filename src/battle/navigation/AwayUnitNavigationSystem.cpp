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
    _moveService = locator.GetInstance<IMoveService>();
    _attackStateService = locator.GetInstance<AttackStateService>();
    _abilityRestrictionService = locator.GetInstance<AbilityRestrictionService>();
    _rangeUnitsKeepDistanceSystem = locator.GetInstance<RangeUnitsKeepDistanceSystem>();
    _unitMoveToBossSystem = locator.GetInstance<UnitMoveToBossSystem>();
    _timerService = locator.GetInstance<BattleTimerService>();
    _location = locator.GetInstance<ILocation>();
    _bossManager = locator.GetInstance<BattleBossManager>();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventUnitCreated>(this, &AwayUnitNavigationSystem::OnUnitCreated);
    _bus->Subscribe<EventUnitDisposed>(this, &AwayUnitNavigationSystem::OnUnitDisposed);
    _bus->Subscribe<EventWarManagerWarStarted>(this, &AwayUnitNavigationSystem::OnWarStarted);
    _bus->Subscribe<EventWarManagerWarEnded>(this, &AwayUnitNavigationSystem::OnWarEnded);
    SetIsActive(false);
}

void AwayUnitNavigationSystem::Dispose() {
    if (!_bus) {
        return;
    }
    _bus->Unsubscribe<EventUnitCreated>(this, &AwayUnitNavigationSystem::OnUnitCreated);
    _bus->Unsubscribe<EventUnitDisposed>(this, &AwayUnitNavigationSystem::OnUnitDisposed);
    _bus->Unsubscribe<EventWarManagerWarStarted>(this, &AwayUnitNavigationSystem::OnWarStarted);
    _bus->Unsubscribe<EventWarManagerWarEnded>(this, &AwayUnitNavigationSystem::OnWarEnded);
    _bus.reset();
}

int32_t AwayUnitNavigationSystem::GetSystemHashCode() {
    return static_cast<int32_t>(_units.size() + _waitingStates.size());
}

void AwayUnitNavigationSystem::Start(const AbilityRunAwayConfig& config) {
    Activate(config.UnitActivationRestrictionIdRef());
    // While a run-away runs its timer is alive, and the timers refuse a second one.
    _timerService->RegisterDelayed(config.DurationF64(), [this] { Deactivate(true); }, std::string(TimerId));
}

void AwayUnitNavigationSystem::Activate(const AbilityRestrictionConfig* restriction) {
    if (IsActive()) {
        return;
    }
    _rangeUnitsKeepDistanceSystem->ResetUnits();
    _unitMoveToBossSystem->ResetUnits();
    _unitRestriction = restriction;
    SetIsActive(true);
    for (Unit* unit : _units) {
        AttackMachineState* inProgress = nullptr;
        if (_abilityRestrictionService->HasRestriction(unit, restriction) &&
            unit->TryGetSpecialAttackInProgress(inProgress)) {
            if (std::find(_waitingStates.begin(), _waitingStates.end(), inProgress) == _waitingStates.end()) {
                _waitingStates.push_back(inProgress);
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
    const auto* runAway = dynamic_cast<const AbilityRunAwayConfig*>(_bossManager->PlayerAbility());
    if (runAway == nullptr) {
        throw Ember::InvalidCastException("The boss battle's player ability is not a run-away ability");
    }
    unit.SetOverriddenMoveTarget(_location->GetRandomPositionAwayMoveTo());
    unit.MinAttackDistanceForMove.Override(F64::One);
    unit.SetSpeed(runAway->MoveSpeedF64());
    _attackStateService->DisableAttack(unit);
}

void AwayUnitNavigationSystem::Update() {
    for (size_t i = _waitingStates.size(); i-- > 0;) {
        AttackMachineState* state = _waitingStates[i];
        if (!state->IsAttacking()) {
            _waitingStates.erase(_waitingStates.begin() + static_cast<std::ptrdiff_t>(i));
            ActivateUnit(state->Owner());
        }
    }
    for (Unit* unit : _units) {
        const std::optional<F64Vec3>& target = unit->OverriddenMoveTarget();
        // The target stays set after the stop.
        if (target && F64Vec3::LengthSqr(*target - unit->Position) <= ArrivalDistance) {
            _moveService->Stop(*unit);
        }
    }
}

void AwayUnitNavigationSystem::Deactivate(bool /*isRestoreSpeed*/) {
    if (!IsActive()) {
        return;
    }
    SetIsActive(false);
    for (Unit* unit : _units) {
        RestoreStatSpeed(*unit);
        unit->SetOverriddenMoveTarget(std::nullopt);
        unit->MinAttackDistanceForMove.Restore();
        _attackStateService->EnableAttack(*unit);
        DropWaitingStatesOf(*unit);
    }
    _unitMoveToBossSystem->ActivateUnits();
}

void AwayUnitNavigationSystem::DropWaitingStatesOf(const Unit& unit) {
    std::erase_if(_waitingStates, [&unit](AttackMachineState* state) { return &state->Owner() == &unit; });
}

void AwayUnitNavigationSystem::OnUnitCreated(const EventUnitCreated& event) {
    if (!event.Unit->IsBoss()) {
        _units.push_back(event.Unit);
    }
}

// A disposed unit's states go with it, so none of them is left waiting.
void AwayUnitNavigationSystem::OnUnitDisposed(const EventUnitDisposed& event) {
    std::erase(_units, event.Unit);
    DropWaitingStatesOf(*event.Unit);
}

void AwayUnitNavigationSystem::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {}

void AwayUnitNavigationSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    _timerService->Kill(std::string(TimerId), false);
    _units.clear();
    _waitingStates.clear();
    SetIsActive(false);
}

}  // namespace Battle
