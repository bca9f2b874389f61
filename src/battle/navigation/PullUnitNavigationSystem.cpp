#include "battle/navigation/PullUnitNavigationSystem.h"

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/MachineStates.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/AwayUnitNavigationSystem.h"
#include "battle/navigation/BossUnitsSphereAreaMath.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSpeed.h"
#include "config/battle/AbilityAoePullConfig.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using ::Model::Configs::AbilityAoePullConfig;

PullUnitNavigationSystem::~PullUnitNavigationSystem() { Dispose(); }

std::string_view PullUnitNavigationSystem::GetSystemTypeName() const {
    return Ember::TypeName<PullUnitNavigationSystem>();
}

void PullUnitNavigationSystem::Initialize(IServiceLocator& locator) {
    _abilityManager = locator.GetInstance<AbilityManager>();
    _effectService = locator.GetInstance<EffectService>();
    _abilityRestrictionService = locator.GetInstance<AbilityRestrictionService>();
    _awayUnitNavigationSystem = locator.GetInstance<AwayUnitNavigationSystem>();
    _rangeUnitsKeepDistanceSystem = locator.GetInstance<RangeUnitsKeepDistanceSystem>();
    _unitMoveToBossSystem = locator.GetInstance<UnitMoveToBossSystem>();
    _location = locator.GetInstance<LocationWrap>();
    _battleRandom = locator.GetInstance<BattleRandom>();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventUnitCreated>(this, &PullUnitNavigationSystem::OnUnitCreated);
    _bus->Subscribe<EventUnitDisposed>(this, &PullUnitNavigationSystem::OnUnitDisposed);
    _bus->Subscribe<EventWarManagerWarEnded>(this, &PullUnitNavigationSystem::OnWarEnded);
}

void PullUnitNavigationSystem::Dispose() {
    if (!_bus) {
        return;
    }
    _bus->Unsubscribe<EventUnitCreated>(this, &PullUnitNavigationSystem::OnUnitCreated);
    _bus->Unsubscribe<EventUnitDisposed>(this, &PullUnitNavigationSystem::OnUnitDisposed);
    _bus->Unsubscribe<EventWarManagerWarEnded>(this, &PullUnitNavigationSystem::OnWarEnded);
    _bus.reset();
}

int32_t PullUnitNavigationSystem::GetSystemHashCode() {
    return static_cast<int32_t>(_agents.size() + _waitingStates.size());
}

const AbilityAoePullConfig& PullUnitNavigationSystem::PullConfig() const {
    return dynamic_cast<const AbilityAoePullConfig&>(
        static_cast<const AttackMachineState*>(_pullerMachineState)->Ability());
}

const ::Model::Configs::EffectConfig* PullUnitNavigationSystem::PullEffect() const {
    const auto* info = PullConfig().AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

bool PullUnitNavigationSystem::IsInSomePullArea(F64Vec3 point) const {
    return std::any_of(_pullAreas.begin(), _pullAreas.end(), [point](const BossUnitsSphereAreaSharedData& area) {
        return BossUnitsSphereAreaMath::IsPointInArea(area, point);
    });
}

void PullUnitNavigationSystem::ActivatePull(Unit& puller) {
    if (_awayUnitNavigationSystem->IsActive()) {
        return;
    }
    // Checked before anything changes: a puller without a pull ability is a wiring fault.
    auto* pullState = AbilityManager::GetAbilityState<AbilityAoePullConfig, AoePullMachineState>(puller);
    if (pullState == nullptr) {
        throw Ember::InvalidOperationException("The pulling unit has no pull ability");
    }
    _isInProgress = true;
    _rangeUnitsKeepDistanceSystem->ResetUnits();
    _unitMoveToBossSystem->ResetUnits();
    _puller = &puller;
    _pullerMachineState = pullState;
    const LocationSharedData* location = _location->GetCurrentSharedData();
    const BossUnitsSphereAreaSharedDataGroup* group =
        location != nullptr ? location->GetSphereGroup(std::string(BossUnitsSphereAreaSharedDataGroup::Pull)) : nullptr;
    _pullAreas = group != nullptr ? group->Areas : std::vector<BossUnitsSphereAreaSharedData>{};

    const auto* restriction = PullConfig().UnitActivationRestrictionIdRef();
    for (Unit* unit : _agents) {
        if (!unit->CanMove()) {
            continue;
        }
        AttackMachineState* inProgress = nullptr;
        if (_abilityRestrictionService->HasRestriction(unit, restriction) &&
            unit->TryGetSpecialAttackInProgress(inProgress)) {
            if (std::find(_waitingStates.begin(), _waitingStates.end(), inProgress) == _waitingStates.end()) {
                _waitingStates.push_back(inProgress);
            }
        } else {
            ActivatePullForUnit(*unit);
        }
    }
}

void PullUnitNavigationSystem::ActivatePullForUnit(Unit& unit) {
    if (IsInSomePullArea(unit.Position)) {
        unit.SetOverriddenMoveTarget(unit.Position);
    } else {
        const std::optional<F64Vec3>& target = unit.OverriddenMoveTarget();
        if (!target || !IsInSomePullArea(*target)) {
            if (_pullAreas.empty()) {
                throw _location->NoAreasError(std::string(BossUnitsSphereAreaSharedDataGroup::Pull));
            }
            int32_t index = _battleRandom->Range(0, static_cast<int32_t>(_pullAreas.size()));
            unit.SetOverriddenMoveTarget(BossUnitsSphereAreaMath::GetRandomPointOnCircle(
                _pullAreas[static_cast<size_t>(index)], *_battleRandom));
        }
        unit.SetSpeed(PullConfig().MoveSpeedF64());
        AttackStateService::DisableAttack(unit);
    }
    _effectService->ApplyEffect(&unit, _puller, PullEffect());
}

void PullUnitNavigationSystem::Update() {
    if (!_isInProgress || _awayUnitNavigationSystem->IsActive() || _unitMoveToBossSystem->IsBlocked()) {
        return;
    }
    for (size_t i = _waitingStates.size(); i-- > 0;) {
        AttackMachineState* state = _waitingStates[i];
        if (!state->IsAttacking()) {
            _waitingStates.erase(_waitingStates.begin() + static_cast<std::ptrdiff_t>(i));
            ActivatePullForUnit(state->Owner());
        }
    }
    for (Unit* unit : _agents) {
        const std::optional<F64Vec3>& target = unit->OverriddenMoveTarget();
        if (!target) {
            continue;
        }
        F64 dx = target->X() - unit->Position.X();
        F64 dz = target->Z() - unit->Position.Z();
        if (dx * dx + dz * dz <= ArrivalDistance) {
            _unitMoveToBossSystem->MakeUnitReadyToAttack(*unit);
            DeactivatePullForUnit(*unit);
        }
    }
}

void PullUnitNavigationSystem::DeactivatePullForUnit(Unit& unit) {
    RestoreStatSpeed(unit);
    AttackStateService::EnableAttack(unit);
    _effectService->RemoveEffect(&unit, _puller, PullEffect());
}

void PullUnitNavigationSystem::DeactivatePull() {
    if (!_isInProgress) {
        return;
    }
    _isInProgress = false;
    for (Unit* unit : _agents) {
        DeactivatePullForUnit(*unit);
    }
    _puller = nullptr;
    _waitingStates.clear();
}

void PullUnitNavigationSystem::OnUnitCreated(const EventUnitCreated& event) {
    if (event.Unit->Group == CharacterGroup::Player) {
        _agents.push_back(event.Unit);
    }
}

// A disposed unit's states go with it, so none of them is left waiting.
void PullUnitNavigationSystem::OnUnitDisposed(const EventUnitDisposed& event) {
    std::erase(_agents, event.Unit);
    std::erase_if(_waitingStates, [&event](AttackMachineState* state) { return &state->Owner() == event.Unit; });
}

// A pull under way ends with the war: its puller and pull state go with the war's units.
void PullUnitNavigationSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    _agents.clear();
    _waitingStates.clear();
    _isInProgress = false;
    _puller = nullptr;
    _pullerMachineState = nullptr;
    _pullAreas.clear();
}

}  // namespace Battle
