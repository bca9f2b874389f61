#include "battle/systems/UnitAreaSystem.h"

#include "base/Exceptions.h"
#include "battle/kernel/AreaIdSequence.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ListExtensions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "math/MathHelper.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

namespace {

int32_t GroupIndexOf(const UnitSystem& unitSystem, CharacterGroup group) {
    for (size_t i = 0; i < unitSystem.allGroups.size(); ++i) {
        if (unitSystem.allGroups[i] == group) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

bool Exists(const UnitSystem& unitSystem, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < unitSystem.existingCharacters.size() &&
           index < unitSystem.characters.Count() && unitSystem.existingCharacters[static_cast<size_t>(index)];
}

}  // namespace

UnitAreaSystemBase::~UnitAreaSystemBase() {
    if (_serviceBus) {
        _serviceBus->Unsubscribe<EventBattleSetup>(this, &UnitAreaSystemBase::OnBattleSetup);
    }
}

void UnitAreaSystemBase::Initialize(IServiceLocator& locator) {
    _unitSystem = locator.GetInstance<UnitSystem>();
    _battleService = locator.GetInstance<IBattleService>();
    _timeManager = locator.GetInstance<BattleTimeManager>();
    _areaIdSequence = locator.GetInstance<AreaIdSequence>();
    _serviceBus = locator.GetInstance<IBattleServiceBus>();
    _serviceBus->Subscribe<EventBattleSetup>(this, &UnitAreaSystemBase::OnBattleSetup);
    JobBaseSystem::Initialize(locator);
}

int32_t UnitAreaSystemBase::GetSystemHashCode() {
    return static_cast<int32_t>(_aoesInProgress.size() + _aoesNeedAdd.size());
}

std::unique_ptr<GetUnitsInRadiusFromPositionJob> UnitAreaSystemBase::CreateJob(IServiceLocator& locator) {
    return std::make_unique<GetUnitsInRadiusFromPositionJob>(*_unitSystem, _affectedCharactersBefore, _aoesInProgress,
                                                             locator);
}

AreaEffect UnitAreaSystemBase::AddAoe(Unit& source, F64 startRadius, F64 endRadius, F64 duration, F64Vec3 position,
                                      CharacterGroup targetGroup, bool isApplyToHeroes, int32_t aoeAngle,
                                      bool isCheckSameAoe, int32_t maxApply, bool isApplyToBosses,
                                      bool isApplyWhenDeadSource, F64 aoeRectSizeX, F64 aoeRectSizeZ) {
    const F64 sqrStart = startRadius * startRadius;
    const F64 sqrEnd = endRadius * endRadius;
    AreaEffect area(_areaIdSequence->GetNextId(), source.Id(), sqrStart, sqrEnd, sqrStart, duration, aoeAngle,
                    GroupIndexOf(*_unitSystem, targetGroup), position, F64::Zero, isApplyToHeroes, isCheckSameAoe,
                    maxApply, source.Rotation * F64Vec3::forward, isApplyToBosses, isApplyWhenDeadSource,
                    aoeRectSizeX, aoeRectSizeZ);
    _aoesNeedAdd.push_back(area);
    return area;
}

AreaEffect UnitAreaSystemBase::AddAoe(int32_t /*areaId*/, Unit& source, F64 startRadius, F64 endRadius, F64 duration,
                                      F64Vec3 position, CharacterGroup targetGroup, bool isApplyToHeroes,
                                      int32_t aoeAngle, bool isCheckSameAoe, int32_t maxApply, bool isApplyToBosses,
                                      bool isApplyWhenDeadSource, F64 aoeRectSizeX, F64 aoeRectSizeZ) {
    return AddAoe(source, startRadius, endRadius, duration, position, targetGroup, isApplyToHeroes, aoeAngle,
                  isCheckSameAoe, maxApply, isApplyToBosses, isApplyWhenDeadSource, aoeRectSizeX, aoeRectSizeZ);
}

void UnitAreaSystemBase::Update() {
    JobBaseSystem::Update();
    _aoesInProgress.insert(_aoesInProgress.end(), _aoesNeedAdd.begin(), _aoesNeedAdd.end());
    _aoesNeedAdd.clear();
    // Downwards, so that a removal's swap-back skips nobody.
    for (auto i = static_cast<int32_t>(_aoesInProgress.size()) - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) >= _aoesInProgress.size()) {
            continue;
        }
        AreaEffect area = _aoesInProgress[static_cast<size_t>(i)];
        if (area.progress >= F64::One) {
            RemoveAreaEffect(area);
            continue;
        }
        const F64 t = area.duration == F64::Zero ? F64::One : area.progress + _timeManager->deltaTime / area.duration;
        // The square of the radius grows evenly, so the covered area does.
        area.sqrRadiusCurrent = Core::Utils::MathHelper::Lerp(area.sqrtStartRadius, area.sqrtEndRadius, t);
        area.progress = t;
        _aoesInProgress[static_cast<size_t>(i)] = area;
    }
}

void UnitAreaSystemBase::ProcessJobResults() {
    const auto& results = GetJob().AppliedCharacterRadiusesWithPos;
    for (const auto& result : results) {
        // A deriving system may have removed areas since the query ran.
        if (result.index < 0 || static_cast<size_t>(result.index) >= _aoesInProgress.size()) {
            continue;
        }
        if (!Exists(*_unitSystem, result.affectedIndex)) {
            continue;
        }
        const AreaEffect area = _aoesInProgress[static_cast<size_t>(result.index)];
        if (!area.isApplyWhenDeadSource && !Exists(*_unitSystem, area.sourceIndex)) {
            continue;
        }
        Unit& unit = *_unitSystem->characters[result.affectedIndex];
        if ((!area.isApplyToHeroes && unit.IsHero()) || (!area.isApplyToBosses && unit.IsBoss())) {
            continue;
        }
        ProcessAreaEffect(area, unit);
        _affectedCharactersBefore.push_back({area.id, result.affectedIndex});
    }
    PostprocessAreaEffects();
}

bool UnitAreaSystemBase::Schedule() {
    if (_aoesInProgress.empty()) {
        return false;
    }
    GetJob().Start(static_cast<int>(_aoesInProgress.size()));
    return true;
}

void UnitAreaSystemBase::RemoveAreaEffect(AreaEffect areaEffect) {
    for (auto i = static_cast<int32_t>(_aoesInProgress.size()) - 1; i >= 0; --i) {
        if (_aoesInProgress[static_cast<size_t>(i)].id == areaEffect.id) {
            ListExtensions::RemoveAtSwapBack(_aoesInProgress, i);
            break;
        }
    }
    for (auto i = static_cast<int32_t>(_affectedCharactersBefore.size()) - 1; i >= 0; --i) {
        if (_affectedCharactersBefore[static_cast<size_t>(i)].aoeId == areaEffect.id) {
            ListExtensions::RemoveAtSwapBack(_affectedCharactersBefore, i);
        }
    }
}

void UnitAreaSystemBase::ResetValues() {
    // The query reads these lists in place: let a job still in flight finish first.
    if (_job) {
        _job->Complete();
    }
    _aoesInProgress.clear();
    _aoesNeedAdd.clear();
    _affectedCharactersBefore.clear();
}

void UnitAreaSystemBase::OnBattleSetup(const EventBattleSetup& /*event*/) { ResetValues(); }

}  // namespace Battle
