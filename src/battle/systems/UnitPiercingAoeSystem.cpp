#include "battle/systems/UnitPiercingAoeSystem.h"

#include <algorithm>

#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/HealthService.h"
#include "battle/world/ITransform.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

UnitPiercingAoeSystem::~UnitPiercingAoeSystem() {
    if (_serviceBus) {
        _serviceBus->Unsubscribe<EventBattleSetup>(this, &UnitPiercingAoeSystem::OnBattleSetup);
    }
}

std::string_view UnitPiercingAoeSystem::GetSystemTypeName() const {
    return Ember::TypeName<UnitPiercingAoeSystem>();
}

void UnitPiercingAoeSystem::Initialize(IServiceLocator& locator) {
    _healthService = locator.GetInstance<HealthService>();
    _serviceBus = locator.GetInstance<IBattleServiceBus>();
    _serviceBus->Subscribe<EventBattleSetup>(this, &UnitPiercingAoeSystem::OnBattleSetup);
    _unitSystem = locator.GetInstance<UnitSystem>();
    _areaIdSequence = locator.GetInstance<AreaIdSequence>();
    JobBaseSystem::Initialize(locator);
}

int32_t UnitPiercingAoeSystem::GetSystemHashCode() {
    return static_cast<int32_t>(_arrows.size()) + _arrowInfos.Count() +
           static_cast<int32_t>(_affectedCharactersBefore.size() + _aoesToAdd.size()) + _arrowInfosToAdd.Count() +
           static_cast<int32_t>(_arrowsToRemove.size());
}

std::unique_ptr<GetUnitsInRadiusFromPositionJob> UnitPiercingAoeSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<GetUnitsInRadiusFromPositionJob>(*_unitSystem, _affectedCharactersBefore, _arrows, locator);
}

int32_t UnitPiercingAoeSystem::AddArrow(Unit& source, std::weak_ptr<const ITransform> followBallistic,
                                        F64 effectAmount, F64 radius, CharacterGroup targetGroup,
                                        HitCallback hitCallback, std::optional<std::string> attackType,
                                        AttackMachineState* state, F64 unmodifiedDamage, bool isApplyToHeroes,
                                        bool isApplyToBosses) {
    const int32_t id = _areaIdSequence->GetNextId();
    const F64 sqrRadius = radius * radius;
    int32_t groupIndex = -1;
    for (size_t i = 0; i < _unitSystem->allGroups.size(); ++i) {
        if (_unitSystem->allGroups[i] == targetGroup) {
            groupIndex = static_cast<int32_t>(i);
            break;
        }
    }
    const std::shared_ptr<const ITransform> projectile = followBallistic.lock();
    const F64Vec3 position = projectile ? projectile->Position() : F64Vec3::zero;
    _aoesToAdd.emplace_back(id, source.Id(), sqrRadius, sqrRadius, sqrRadius, F64::Zero, 0, groupIndex, position,
                            F64::Zero, isApplyToHeroes, true, INT32_MAX, source.Rotation * F64Vec3::forward,
                            isApplyToBosses, false, F64::Zero, F64::Zero);
    _arrowInfosToAdd.SetItem(id, ArrowInfo{std::move(followBallistic), effectAmount, std::move(hitCallback),
                                           std::move(attackType), &source, state, unmodifiedDamage});
    return id;
}

void UnitPiercingAoeSystem::Update() {
    JobBaseSystem::Update();
    if (!_arrowsToRemove.empty()) {
        for (auto i = static_cast<int32_t>(_arrows.size()) - 1; i >= 0; --i) {
            if (static_cast<size_t>(i) < _arrows.size() &&
                std::find(_arrowsToRemove.begin(), _arrowsToRemove.end(), _arrows[static_cast<size_t>(i)].id) !=
                    _arrowsToRemove.end()) {
                RemoveAt(i);
            }
        }
        _arrowsToRemove.clear();
    }
    _arrows.insert(_arrows.end(), _aoesToAdd.begin(), _aoesToAdd.end());
    _aoesToAdd.clear();
    for (const auto& entry : _arrowInfosToAdd) {
        _arrowInfos.SetItem(entry.first, entry.second);
    }
    _arrowInfosToAdd.Clear();
    for (auto i = static_cast<int32_t>(_arrows.size()) - 1; i >= 0; --i) {
        ArrowInfo info;
        if (!_arrowInfos.TryGetValue(_arrows[static_cast<size_t>(i)].id, info)) {
            continue;
        }
        const std::shared_ptr<const ITransform> projectile = info.followBallistic.lock();
        if (!projectile) {
            RemoveAt(i);
        } else {
            _arrows[static_cast<size_t>(i)].position = projectile->Position();
        }
    }
}

void UnitPiercingAoeSystem::RemoveAt(int32_t index) {
    const int32_t id = _arrows[static_cast<size_t>(index)].id;
    ListExtensions::RemoveAtSwapBack(_arrows, index);
    _arrowInfos.Remove(id);
    // The order of the remaining hits is kept.
    std::erase_if(_affectedCharactersBefore, [id](const AffectedCharacter& hit) { return hit.aoeId == id; });
}

bool UnitPiercingAoeSystem::Schedule() {
    if (_arrows.empty()) {
        return false;
    }
    GetJob().Start(static_cast<int>(_arrows.size()));
    return true;
}

void UnitPiercingAoeSystem::ProcessJobResults() {
    const auto& results = GetJob().AppliedCharacterRadiusesWithPos;
    for (const auto& result : results) {
        if (result.affectedIndex < 0 || result.affectedIndex >= _unitSystem->characters.Count() ||
            static_cast<size_t>(result.affectedIndex) >= _unitSystem->existingCharacters.size() ||
            !_unitSystem->existingCharacters[static_cast<size_t>(result.affectedIndex)]) {
            continue;
        }
        if (result.index < 0 || static_cast<size_t>(result.index) >= _arrows.size()) {
            continue;
        }
        const AreaEffect area = _arrows[static_cast<size_t>(result.index)];
        Unit& unit = *_unitSystem->characters[result.affectedIndex];
        if ((!area.isApplyToHeroes && unit.IsHero()) || (!area.isApplyToBosses && unit.IsBoss())) {
            continue;
        }
        ArrowInfo info;
        if (!_arrowInfos.TryGetValue(area.id, info)) {
            continue;
        }
        // A dead attacker's projectile still hits.
        _healthService->Damage(Damage(info.source, &unit, info.effectAmount, info.attackType, false, info.state,
                                      info.unmodifiedDamage, false));
        _affectedCharactersBefore.push_back({area.id, result.affectedIndex});
        if (info.hitCallback) {
            info.hitCallback(unit);
        }
    }
}

void UnitPiercingAoeSystem::ResetValues() {
    // The query reads the active list and the hit list in place.
    if (_job) {
        _job->Complete();
    }
    _arrows.clear();
    _arrowInfos.Clear();
    _affectedCharactersBefore.clear();
    _aoesToAdd.clear();
    _arrowInfosToAdd.Clear();
    _arrowsToRemove.clear();
}

void UnitPiercingAoeSystem::OnBattleSetup(const EventBattleSetup& /*event*/) { ResetValues(); }

}  // namespace Battle
