#include "battle/systems/UnitAreaOfEffectSystem.h"

#include "battle/combat/StunService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/HealthService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

UnitAreaOfEffectSystemAoeJob::UnitAreaOfEffectSystemAoeJob(UnitSystem& unitSystem,
                                                           const std::vector<UnitAreaOfEffectSystemAoeInfo>& aoeInfos,
                                                           IServiceLocator& locator)
    : Job(locator), _unitSystem(&unitSystem), _aoeInfos(&aoeInfos) {}

void UnitAreaOfEffectSystemAoeJob::Start(int count) {
    _existingCharacters = &_unitSystem->existingCharacters;
    _characterPositions = &_unitSystem->previousPositions;
    _characterGroups = &_unitSystem->groups;
    _characterRadiuses = &_unitSystem->unitsRadiuses;
    _charactersCount = _unitSystem->characters.Count();
    if (count > 0 && aoesQueue.size() < static_cast<size_t>(count)) {
        aoesQueue.resize(static_cast<size_t>(count));
    }
    for (auto& list : aoesQueue) {
        list.clear();
    }
    Job::Start(count);
}

void UnitAreaOfEffectSystemAoeJob::Execute(int index) {
    const auto& request = (*_aoeInfos)[static_cast<size_t>(index)].Effect;
    auto& hits = aoesQueue[static_cast<size_t>(index)];
    for (int32_t i = 0; i < _charactersCount; ++i) {
        const auto slot = static_cast<size_t>(i);
        if (!(*_existingCharacters)[slot] || (*_characterGroups)[slot] != request.targetGroupIndex) {
            continue;
        }
        const F64Vec3 offset = (*_characterPositions)[slot] - request.position;
        // A real distance here, not a squared one: the unit's radius may be taken off it.
        F64 distance = F64Vec3::Length(Core::Extensions::VectorExtensions::WithY(offset, F64::Zero));
        if (request.isCheckUnitsRadius) {
            distance = distance - (*_characterRadiuses)[slot];
        }
        if (!(distance < request.radius)) {
            continue;
        }
        if (request.aoeAngle >= 1 && F64Vec3::Angle(request.sourceForward, offset) > F64(request.aoeAngle) / F64::Two) {
            continue;
        }
        auto hit = request;
        hit.index = index;
        hit.target = i;
        hits.push_back(hit);
    }
}

UnitAreaOfEffectSystem::~UnitAreaOfEffectSystem() {
    if (_serviceBus) {
        _serviceBus->Unsubscribe<EventBattleSetup>(this, &UnitAreaOfEffectSystem::OnBattleSetup);
    }
}

std::string_view UnitAreaOfEffectSystem::GetSystemTypeName() const {
    return Ember::TypeName<UnitAreaOfEffectSystem>();
}

void UnitAreaOfEffectSystem::Initialize(IServiceLocator& locator) {
    _healthService = locator.GetInstance<HealthService>();
    _stunService = locator.GetInstance<StunService>();
    _battleService = locator.GetInstance<IBattleService>();
    _serviceBus = locator.GetInstance<IBattleServiceBus>();
    _battleBossManager = locator.GetInstance<BattleBossManager>();
    _unitSystem = locator.GetInstance<UnitSystem>();
    _serviceBus->Subscribe<EventBattleSetup>(this, &UnitAreaOfEffectSystem::OnBattleSetup);
    JobBaseSystem::Initialize(locator);
}

void UnitAreaOfEffectSystem::Dispose() {
    if (_serviceBus) {
        _serviceBus->Unsubscribe<EventBattleSetup>(this, &UnitAreaOfEffectSystem::OnBattleSetup);
    }
    ResetValues();
    JobBaseSystem::Dispose();
}

int32_t UnitAreaOfEffectSystem::GetSystemHashCode() {
    return static_cast<int32_t>(_aoeInfos.size() + _prevAoeInfos.size()) + _targetsHitDict.Count();
}

std::unique_ptr<UnitAreaOfEffectSystem::AoeJob> UnitAreaOfEffectSystem::CreateJob(IServiceLocator& locator) {
    return std::make_unique<AoeJob>(*_unitSystem, _prevAoeInfos, locator);
}

void UnitAreaOfEffectSystem::AddAoe(F64 effectAmount, F64 radius, F64Vec3 position, Unit& source,
                                    CharacterGroup targetGroup, F64 stunTime, std::optional<std::string> attackType,
                                    bool isDefaultAttack, AttackMachineState* state, F64 unmodifiedDamage,
                                    int32_t aoeAngle, std::optional<std::string> hitEffectTemplate,
                                    bool isSendHitEvent, const ::Model::Configs::EffectConfig* sourceEffect,
                                    const ::Model::Configs::EffectConfig* targetEffect, bool isCheckUnitsRadius,
                                    bool isHeal, bool targetIsBoss) {
    if (!_battleService->IsWarRunning()) {
        return;
    }
    int32_t groupIndex = -1;
    for (size_t i = 0; i < _unitSystem->allGroups.size(); ++i) {
        if (_unitSystem->allGroups[i] == targetGroup) {
            groupIndex = static_cast<int32_t>(i);
            break;
        }
    }
    AoeInfo info;
    info.AttackType = std::move(attackType);
    info.HitTemplateKey = std::move(hitEffectTemplate);
    info.IsSendHitEvent = isSendHitEvent;
    info.Source = &source;
    info.SourceEffect = sourceEffect;
    info.TargetEffect = targetEffect;
    info.IsDefaultAttack = isDefaultAttack;
    info.State = state;
    info.UnmodifiedDamage = unmodifiedDamage;
    info.NeedDamageBoss = targetIsBoss;
    info.Effect.sourceIndex = source.Id();
    info.Effect.radius = radius;
    info.Effect.aoeAngle = aoeAngle;
    info.Effect.effectAmount = effectAmount;
    info.Effect.targetGroupIndex = groupIndex;
    info.Effect.stunTime = stunTime;
    info.Effect.heal = isHeal;
    info.Effect.position = position;
    info.Effect.sourceForward = source.Rotation * F64Vec3::forward;
    info.Effect.index = static_cast<int32_t>(_aoeInfos.size());
    info.Effect.isCheckUnitsRadius = isCheckUnitsRadius;
    info.Effect.target = 0;
    _aoeInfos.push_back(std::move(info));
}

bool UnitAreaOfEffectSystem::Schedule() {
    _prevAoeInfos.clear();
    if (_aoeInfos.empty()) {
        return false;
    }
    // Swapping keeps both lists' storage from step to step.
    _prevAoeInfos.swap(_aoeInfos);
    GetJob().Start(static_cast<int>(_prevAoeInfos.size()));
    return true;
}

void UnitAreaOfEffectSystem::ProcessJobResults() {
    _targetsHitDict.Clear();
    const auto& queue = GetJob().aoesQueue;
    const auto requests = _prevAoeInfos.size();
    for (size_t i = 0; i < queue.size() && i < requests; ++i) {
        for (const auto& hit : queue[i]) {
            if (hit.target < 0 || hit.target >= _unitSystem->characters.Count() ||
                static_cast<size_t>(hit.target) >= _unitSystem->existingCharacters.size() ||
                !_unitSystem->existingCharacters[static_cast<size_t>(hit.target)]) {
                continue;
            }
            if (hit.index < 0 || static_cast<size_t>(hit.index) >= _prevAoeInfos.size()) {
                continue;
            }
            AoeInfo& request = _prevAoeInfos[static_cast<size_t>(hit.index)];
            Unit& target = *_unitSystem->characters[hit.target];
            if (request.NeedDamageBoss && target.IsBoss()) {
                request.NeedDamageBoss = false;
            }
            ApplyHit(hit, *request.Source, target, request);
        }
    }
    // A request meant for the boss reaches it even when its area missed it.
    for (auto& request : _prevAoeInfos) {
        if (!request.NeedDamageBoss) {
            continue;
        }
        Unit* boss = _battleBossManager ? _battleBossManager->UnitBoss() : nullptr;
        if (boss != nullptr && boss->IsActive()) {
            ApplyHit(request.Effect, *request.Source, *boss, request);
        }
    }
    for (const auto& entry : _targetsHitDict) {
        _serviceBus->Publish(EventAoeHitTargets(entry.first, entry.second));
    }
}

void UnitAreaOfEffectSystem::ApplyHit(const AoeInfo::AreaEffect& record, Unit& source, Unit& target,
                                      const AoeInfo& request) {
    if (record.heal) {
        _healthService->Heal(Heal(&source, &target, record.effectAmount));
    } else {
        _healthService->Damage(Damage(request.Source, &target, record.effectAmount, request.AttackType,
                                      request.IsDefaultAttack, request.State, request.UnmodifiedDamage, false));
        if (request.HitTemplateKey) {
            _serviceBus->Publish(
                EventVFXCall(*request.HitTemplateKey, target.Position, target.Rotation, EventVFXCall::Meta()));
        }
        if (record.stunTime > F64::Zero) {
            _stunService->AddStun(&source, &target, record.stunTime, request.SourceEffect, request.TargetEffect);
        }
    }
    if (request.IsSendHitEvent) {
        if (!_targetsHitDict.ContainsKey(&source)) {
            _targetsHitDict.Add(&source, {});
        }
        _targetsHitDict.Item(&source).push_back(&target);
    }
}

void UnitAreaOfEffectSystem::ResetValues() {
    // The query reads the batch in place: let a job still in flight finish first.
    if (_job) {
        _job->Complete();
    }
    _aoeInfos.clear();
    _prevAoeInfos.clear();
    _targetsHitDict.Clear();
}

void UnitAreaOfEffectSystem::OnBattleSetup(const EventBattleSetup& /*event*/) { ResetValues(); }

}  // namespace Battle
