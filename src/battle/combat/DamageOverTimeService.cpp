/*
 * Runs periodic damage as two timers per context: one repeats the hits, the other ends the run.
 * AddDot starts a fresh run, or hands over to Prolong when a context with the same config and
 * target is in currentDots_. Finish closes a run by taking back its effects and calling
 * OnComplete, while the end of the war only stops the timers and empties the list. Initialize must
 * come first, since it fetches the services that the other methods use unchecked.
 */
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
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &DamageOverTimeService::OnWarEnded);
    }
}

void DamageOverTimeService::Initialize(IServiceLocator& locator) {
    effectService_ = locator.GetInstance<EffectService>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    healthService_ = locator.GetInstance<HealthService>();
    battleService_ = locator.GetInstance<IBattleService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &DamageOverTimeService::OnWarEnded);
    // Room for the dots of a large battle, so that a new one does not grow the list mid-fight.
    currentDots_.reserve(InitialDotRoom);
}

void DamageOverTimeService::AddDot(std::shared_ptr<DotContext> context) {
    if (context == nullptr || context->Target == nullptr || !context->Target->IsActive()) {
        return;
    }
    // Written in place: a formatter would allocate on every hit.
    context->EffectDamageTimerId.Assign("dotDamage_").AppendNumber(timerService_->NewUniqueId());
    // Both ids end in a fresh number, so a context that replaces a running one has ids of its own,
    // and stopping the old timers leaves the new ones alone.
    context->FinishTimerId.Assign("dot_").AppendNumber(context->Target->Id()).Append("_");
    context->FinishTimerId.AppendNumber(timerService_->NewUniqueId());
    for (const auto& running : currentDots_) {
        if (running->DotConfig == context->DotConfig && running->Target == context->Target) {
            // Prolong erases from the list being walked, which invalidates the loop's iterators
            // and the running reference, so the return must follow at once.
            Prolong(context, running);
            return;
        }
    }
    // Only a fresh run applies effects. A prolonged one goes on under those already in place.
    effectService_->ApplyEffect(context->Source, context->Source, context->SourceEffect);
    effectService_->ApplyEffect(context->Target, context->Source, context->TargetEffect);
    currentDots_.push_back(context);
    StartTimers(context);
}

void DamageOverTimeService::Prolong(const std::shared_ptr<DotContext>& context,
                                    const std::shared_ptr<DotContext>& previous) {
    if (context->Target == nullptr || !context->Target->IsActive()) {
        return;
    }
    // Keep the previous one alive while it is taken out of the list.
    const std::shared_ptr<DotContext> kept = previous;
    // The hits still due are dropped, not added: a run of 5 prolonged after 2 hits loses 3, and
    // the new context starts its own full count. Prolong does not call the old OnComplete.
    StopTimers(*kept);
    StartTimers(context);
    currentDots_.erase(std::remove(currentDots_.begin(), currentDots_.end(), kept), currentDots_.end());
    currentDots_.push_back(context);
}

void DamageOverTimeService::StartTimers(const std::shared_ptr<DotContext>& context) {
    // Tick first: in the step where both run out, the last tick lands before the finish.
    // The timers hold the context while they live.
    std::shared_ptr<DotContext> dot = context;
    timerService_->RegisterEntry(
        dot->Interval,
        [this, dot] {
            DealDamage(Battle::Damage(dot->Source, dot->Target, F64::FromInt(dot->Damage), dot->DamageType,
                                      dot->IsDefaultAttack, dot->State, dot->UnmodifiedDamage, false));
        },
        dot->DamageCount, dot->EffectDamageTimerId.View());
    // The finish falls due after the whole run: an Interval of 0.5 with a DamageCount of 4 gives
    // 2.
    timerService_->RegisterDelayed(dot->Interval * dot->DamageCount, [this, dot] { Finish(dot); },
                                   dot->FinishTimerId.View());
}

void DamageOverTimeService::StopTimers(const DotContext& context) {
    timerService_->Kill(context.EffectDamageTimerId.View(), false);
    timerService_->Kill(context.FinishTimerId.View(), false);
}

void DamageOverTimeService::Finish(const std::shared_ptr<DotContext>& context) {
    if (!battleService_->IsWarRunning()) {
        return;
    }
    // The list may hold the last reference.
    const std::shared_ptr<DotContext> kept = context;
    effectService_->RemoveEffect(kept->Source, kept->Source, kept->SourceEffect);
    effectService_->RemoveEffect(kept->Target, kept->Source, kept->TargetEffect);
    // Finish can also be called before its timer is due, and then this cancels the remaining
    // ticks.
    StopTimers(*kept);
    currentDots_.erase(std::remove(currentDots_.begin(), currentDots_.end(), kept), currentDots_.end());
    // Called last, when the context has left the list, so a callback that adds the same dot again
    // gets a fresh run and not a prolonged one.
    if (kept->OnComplete) {
        kept->OnComplete();
    }
}

void DamageOverTimeService::DealDamage(const Battle::Damage& damage) {
    if (battleService_->IsWarRunning()) {
        healthService_->Damage(damage);
    }
}

void DamageOverTimeService::OnWarEnded(EventWarManagerWarEnded& /*e*/) {
    for (const auto& dot : currentDots_) {
        // The timer callbacks share ownership of their contexts, so clearing the list alone would
        // not stop them.
        StopTimers(*dot);
    }
    currentDots_.clear();
}

}  // namespace Battle
