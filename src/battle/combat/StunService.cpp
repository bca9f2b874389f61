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
    if (serviceBus_) {
        serviceBus_->Unsubscribe<EventWarManagerWarEnded>(this, &StunService::OnWarEnded);
    }
}

void StunService::Initialize(IServiceLocator& locator) {
    timerService_ = locator.GetInstance<BattleTimerService>();
    effectService_ = locator.GetInstance<EffectService>();
    serviceBus_ = locator.GetInstance<IBattleServiceBus>();
    battleService_ = locator.GetInstance<IBattleService>();
    serviceBus_->Subscribe<EventWarManagerWarEnded>(this, &StunService::OnWarEnded);
}

void StunService::AddStun(Unit* source, Unit* target, F64 stunDuration,
                          const ::Model::Configs::EffectConfig* sourceEffect,
                          const ::Model::Configs::EffectConfig* targetEffect) {
    if (target == nullptr || !target->CanBeStunned() || !battleService_->IsWarRunning()) {
        return;
    }
    StunInfo running;
    if (unitsWithStuns_.TryGetValue(target, running)) {
        F64 remaining = F64::Zero;
        if (!timerService_->TryGetRemaining(running.TimerId, remaining)) {
            remaining = F64::Zero;
        }
        if (stunDuration <= remaining) {
            return;
        }
        TryRemoveStun(*target);
    }

    std::string timerId = std::string(TimerIdPrefix) + timerService_->NewUniqueIdText();
    unitsWithStuns_.SetItem(target, StunInfo{source, sourceEffect, targetEffect, timerId});
    timerService_->RegisterDelayed(
        stunDuration,
        [this, source, target, sourceEffect, targetEffect] {
            RemoveStunEffect(source, target, sourceEffect, targetEffect);
        },
        timerId);
    effectService_->ApplyEffect(source, source, sourceEffect);
    effectService_->ApplyEffect(target, source, targetEffect);
    AttackStateService::DisableAttack(*target);
    EventUnitStun started(source, target, true);
    serviceBus_->Publish(started);
}

void StunService::TryRemoveStun(Unit& unit) {
    StunInfo info;
    if (!unitsWithStuns_.TryGetValue(&unit, info)) {
        return;
    }
    timerService_->Kill(info.TimerId, false);
    RemoveStunEffect(info.Source, &unit, info.SourceEffect, info.TargetEffect);
}

bool StunService::IsStunned(const Unit& unit) const {
    return unitsWithStuns_.ContainsKey(const_cast<Unit*>(&unit));
}

void StunService::OnStunFinished(Unit* source, Unit* target, const ::Model::Configs::EffectConfig* sourceEffect,
                                 const ::Model::Configs::EffectConfig* targetEffect) {
    RemoveStunEffect(source, target, sourceEffect, targetEffect);
}

void StunService::RemoveStunEffect(Unit* source, Unit* target, const ::Model::Configs::EffectConfig* sourceEffect,
                                   const ::Model::Configs::EffectConfig* targetEffect) {
    // After the war the entry stays: nothing changes in the step the war ended.
    if (!battleService_->IsWarRunning()) {
        return;
    }
    unitsWithStuns_.Remove(target);
    effectService_->RemoveEffect(source, source, sourceEffect);
    effectService_->RemoveEffect(target, source, targetEffect);
    AttackStateService::EnableAttack(*target);
    EventUnitStun ended(source, target, false);
    serviceBus_->Publish(ended);
}

void StunService::OnWarEnded(EventWarManagerWarEnded& /*e*/) {
    for (const auto& entry : unitsWithStuns_) {
        timerService_->Kill(entry.second.TimerId, false);
    }
    unitsWithStuns_.Clear();
}

}  // namespace Battle
