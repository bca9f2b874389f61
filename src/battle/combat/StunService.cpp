/*
 * Keeps each stun as a status entry plus a delayed battle timer, tied together by the timer id in
 * the entry. AddStun makes both, applies the effects, disables the victim's attacks and publishes
 * the start. The timer and TryRemoveStun both end a stun through RemoveStunEffect, which undoes
 * those steps and publishes the end. Initialize must run first, since it fetches the services used
 * on these paths.
 */
#include "battle/combat/StunService.h"

#include "battle/combat/AttackStateService.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;
using ::BusEvents::Units::StatusEffects::EventUnitStun;

StunService::~StunService() {
    // Null when Initialize never ran; then nothing was subscribed.
    if (bus_) {
        bus_->Unsubscribe<EventBattleSetup>(this, &StunService::OnBattleSetup);
    }
}

void StunService::Initialize(IServiceLocator& locator) {
    timerService_ = locator.GetInstance<BattleTimerService>();
    effectService_ = locator.GetInstance<EffectService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    battleService_ = locator.GetInstance<IBattleService>();
    SubscribeToWarEnd();
    bus_->Subscribe<EventBattleSetup>(this, &StunService::OnBattleSetup);
    // The event's name is built now, not at the battle's first stun.
    static_cast<void>(Ember::TypeName<EventUnitStun>());
}

// Every unit of the armies may be stunned at once: their entries are made at set-up, not in the fight.
void StunService::OnBattleSetup(const EventBattleSetup& event) {
    if (event.Battlefield != nullptr) {
        statuses_.Reserve(static_cast<int32_t>(event.Battlefield->Units.size()));
    }
}

void StunService::AddStun(Unit* source, Unit* target, F64 stunDuration,
                          const ::Model::Configs::EffectConfig* sourceEffect,
                          const ::Model::Configs::EffectConfig* targetEffect) {
    if (target == nullptr || !target->CanBeStunned() || !IsWarRunning()) {
        return;
    }
    // The stun that ends later wins. With 2 seconds left, a new stun of 1.5 or 2 seconds is
    // dropped, while one of 3 seconds replaces the old.
    StunInfo running;
    if (statuses_.TryGetValue(target, running)) {
        F64 remaining = F64::Zero;
        // An entry whose timer is not found counts as having no time left, so a new stun of
        // positive length replaces it.
        if (!timerService_->TryGetRemaining(running.TimerId, remaining)) {
            remaining = F64::Zero;
        }
        if (stunDuration <= remaining) {
            return;
        }
        // The old stun is ended in full, because its effects belong to its own source and may
        // differ from the new ones. Listeners get its end event before the new start event.
        TryRemoveStun(*target);
    }

    std::string timerId = NewTimerId(TimerIdPrefix);
    // Stored before the start event goes out, so a listener that asks IsStunned already gets true.
    statuses_.SetItem(target, StunInfo{source, sourceEffect, targetEffect, timerId});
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
    bus_->Publish(started);
}

void StunService::TryRemoveStun(Unit& unit) {
    StunInfo info;
    if (!statuses_.TryGetValue(&unit, info)) {
        return;
    }
    // Without the kill the old timer would run later and cut short a newer stun on the same unit.
    timerService_->Kill(info.TimerId, false);
    RemoveStunEffect(info.Source, &unit, info.SourceEffect, info.TargetEffect);
}

bool StunService::IsStunned(const Unit& unit) const {
    return statuses_.ContainsKey(const_cast<Unit*>(&unit));
}

void StunService::OnStunFinished(Unit* source, Unit* target, const ::Model::Configs::EffectConfig* sourceEffect,
                                 const ::Model::Configs::EffectConfig* targetEffect) {
    RemoveStunEffect(source, target, sourceEffect, targetEffect);
}

void StunService::RemoveStunEffect(Unit* source, Unit* target, const ::Model::Configs::EffectConfig* sourceEffect,
                                   const ::Model::Configs::EffectConfig* targetEffect) {
    // After the war the entry stays: nothing changes in the step the war ended.
    if (!IsWarRunning()) {
        return;
    }
    // Removed before the end event, so listeners no longer find the unit stunned.
    statuses_.Remove(target);
    effectService_->RemoveEffect(source, source, sourceEffect);
    effectService_->RemoveEffect(target, source, targetEffect);
    AttackStateService::EnableAttack(*target);
    EventUnitStun ended(source, target, false);
    bus_->Publish(ended);
}

}  // namespace Battle
