#include "battle/combat/DamageOverTimeService.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;

DamageOverTimeService::~DamageOverTimeService() {
    if (_bus) {
        _bus->Unsubscribe<EventWarManagerWarEnded>(this, &DamageOverTimeService::OnWarEnded);
    }
}

void DamageOverTimeService::Initialize(IServiceLocator& locator) {
    _effectService = locator.GetInstance<EffectService>();
    _timerService = locator.GetInstance<BattleTimerService>();
    _healthService = locator.GetInstance<HealthService>();
    _battleService = locator.GetInstance<IBattleService>();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventWarManagerWarEnded>(this, &DamageOverTimeService::OnWarEnded);
}

void DamageOverTimeService::AddDot(std::shared_ptr<DotContext> context) {
    if (context == nullptr || context->Target == nullptr || !context->Target->IsActive()) {
        return;
    }
    context->EffectDamageTimerId = Ember::Format("dotDamage_{0}", _timerService->NewUniqueIdText());
    context->FinishTimerId = Ember::Format("dot_{0}_{1}", context->Target->Id(), _timerService->NewUniqueIdText());
    for (const auto& running : _currentDots) {
        if (running->DotConfig == context->DotConfig && running->Target == context->Target) {
            Prolong(context, running);
            return;
        }
    }
    _effectService->ApplyEffect(context->Source, context->Source, context->SourceEffect);
    _effectService->ApplyEffect(context->Target, context->Source, context->TargetEffect);
    _currentDots.push_back(context);
    StartTimers(context);
}

void DamageOverTimeService::Prolong(const std::shared_ptr<DotContext>& context,
                                    const std::shared_ptr<DotContext>& previous) {
    if (context->Target == nullptr || !context->Target->IsActive()) {
        return;
    }
    // Keep the previous one alive while it is taken out of the list.
    const std::shared_ptr<DotContext> kept = previous;
    StopTimers(*kept);
    StartTimers(context);
    _currentDots.erase(std::remove(_currentDots.begin(), _currentDots.end(), kept), _currentDots.end());
    _currentDots.push_back(context);
}

void DamageOverTimeService::StartTimers(const std::shared_ptr<DotContext>& context) {
    // Tick first: in the step where both run out, the last tick lands before the finish.
    // The timers hold the context while they live.
    std::shared_ptr<DotContext> dot = context;
    _timerService->RegisterEntry(
        dot->Interval,
        [this, dot] {
            DealDamage(Battle::Damage(dot->Source, dot->Target, F64::FromInt(dot->Damage), dot->DamageType,
                                      dot->IsDefaultAttack, dot->State, dot->UnmodifiedDamage, false));
        },
        dot->DamageCount, dot->EffectDamageTimerId);
    _timerService->RegisterDelayed(dot->Interval * dot->DamageCount, [this, dot] { Finish(dot); }, dot->FinishTimerId);
}

void DamageOverTimeService::StopTimers(const DotContext& context) {
    _timerService->Kill(context.EffectDamageTimerId, false);
    _timerService->Kill(context.FinishTimerId, false);
}

void DamageOverTimeService::Finish(const std::shared_ptr<DotContext>& context) {
    if (!_battleService->IsWarRunning()) {
        return;
    }
    // The list may hold the last reference.
    const std::shared_ptr<DotContext> kept = context;
    _effectService->RemoveEffect(kept->Source, kept->Source, kept->SourceEffect);
    _effectService->RemoveEffect(kept->Target, kept->Source, kept->TargetEffect);
    StopTimers(*kept);
    _currentDots.erase(std::remove(_currentDots.begin(), _currentDots.end(), kept), _currentDots.end());
    if (kept->OnComplete) {
        kept->OnComplete();
    }
}

void DamageOverTimeService::DealDamage(const Battle::Damage& damage) {
    if (_battleService->IsWarRunning()) {
        _healthService->Damage(damage);
    }
}

void DamageOverTimeService::OnWarEnded(EventWarManagerWarEnded& /*e*/) {
    for (const auto& dot : _currentDots) {
        StopTimers(*dot);
    }
    _currentDots.clear();
}

}  // namespace Battle
