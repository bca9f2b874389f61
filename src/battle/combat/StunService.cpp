#include "battle/combat/StunService.h"

#include "battle/combat/AttackStateService.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;
using ::BusEvents::Units::StatusEffects::EventUnitStun;

StunService::~StunService() {
    if (_serviceBus) {
        _serviceBus->Unsubscribe<EventWarManagerWarEnded>(this, &StunService::OnWarEnded);
    }
}

void StunService::Initialize(IServiceLocator& locator) {
    _timerService = locator.GetInstance<BattleTimerService>();
    _effectService = locator.GetInstance<EffectService>();
    _serviceBus = locator.GetInstance<IBattleServiceBus>();
    _battleService = locator.GetInstance<IBattleService>();
    _serviceBus->Subscribe<EventWarManagerWarEnded>(this, &StunService::OnWarEnded);
}

void StunService::AddStun(Unit* source, Unit* target, F64 stunDuration,
                          const ::Model::Configs::EffectConfig* sourceEffect,
                          const ::Model::Configs::EffectConfig* targetEffect) {
    if (target == nullptr || !target->CanBeStunned() || !_battleService->IsWarRunning()) {
        return;
    }
    StunInfo running;
    if (_unitsWithStuns.TryGetValue(target, running)) {
        F64 remaining = F64::Zero;
        if (!_timerService->TryGetRemaining(running.TimerId, remaining)) {
            remaining = F64::Zero;
        }
        if (stunDuration <= remaining) {
            return;
        }
        TryRemoveStun(*target);
    }

    std::string timerId = std::string(TimerIdPrefix) + _timerService->NewUniqueIdText();
    _unitsWithStuns.SetItem(target, StunInfo{source, sourceEffect, targetEffect, timerId});
    _timerService->RegisterDelayed(
        stunDuration,
        [this, source, target, sourceEffect, targetEffect] {
            RemoveStunEffect(source, target, sourceEffect, targetEffect);
        },
        timerId);
    _effectService->ApplyEffect(source, source, sourceEffect);
    _effectService->ApplyEffect(target, source, targetEffect);
    AttackStateService::DisableAttack(*target);
    EventUnitStun started(source, target, true);
    _serviceBus->Publish(started);
}

void StunService::TryRemoveStun(Unit& unit) {
    StunInfo info;
    if (!_unitsWithStuns.TryGetValue(&unit, info)) {
        return;
    }
    _timerService->Kill(info.TimerId, false);
    RemoveStunEffect(info.Source, &unit, info.SourceEffect, info.TargetEffect);
}

bool StunService::IsStunned(const Unit& unit) const {
    return _unitsWithStuns.ContainsKey(const_cast<Unit*>(&unit));
}

void StunService::OnStunFinished(Unit* source, Unit* target, const ::Model::Configs::EffectConfig* sourceEffect,
                                 const ::Model::Configs::EffectConfig* targetEffect) {
    RemoveStunEffect(source, target, sourceEffect, targetEffect);
}

void StunService::RemoveStunEffect(Unit* source, Unit* target, const ::Model::Configs::EffectConfig* sourceEffect,
                                   const ::Model::Configs::EffectConfig* targetEffect) {
    // After the war the entry stays: nothing changes in the step the war ended.
    if (!_battleService->IsWarRunning()) {
        return;
    }
    _unitsWithStuns.Remove(target);
    _effectService->RemoveEffect(source, source, sourceEffect);
    _effectService->RemoveEffect(target, source, targetEffect);
    AttackStateService::EnableAttack(*target);
    EventUnitStun ended(source, target, false);
    _serviceBus->Publish(ended);
}

void StunService::OnWarEnded(EventWarManagerWarEnded& /*e*/) {
    for (const auto& entry : _unitsWithStuns) {
        _timerService->Kill(entry.second.TimerId, false);
    }
    _unitsWithStuns.Clear();
}

}  // namespace Battle
