#include "battle/combat/GhostShipDebuffService.h"

#include <charconv>
#include <memory>
#include <string>

#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/PoolAllocator.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityPiercingShipConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using namespace ::Model::Configs;

namespace {

const EffectConfig* TargetEffectOf(const AbilityPiercingShipConfig& config) {
    const auto* info = config.AbilityInfoIdRef();
    return info == nullptr ? nullptr : info->TargetEffectIdRef();
}

}  // namespace

void GhostShipDebuffService::Initialize(IServiceLocator& locator) {
    effectService_ = locator.GetInstance<EffectService>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    battleService_ = locator.GetInstance<IBattleService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    SubscribeToWarEnd();
}

void GhostShipDebuffService::AddDebuff(Unit* source, Unit* target, const AbilityPiercingShipConfig& config) {
    if (target == nullptr || !IsWarRunning() || !target->IsActive()) {
        return;
    }
    if (const DebuffContext* running = statuses_.ValueOrNull(target)) {
        Finish(*running);
    }
    statuses_.SetItem(target, DebuffContext{source, target, &config, std::string()});
    // The id is written into the entry, whose kept text has room after the first debuff.
    DebuffContext& context = statuses_.Item(target);
    char number[24];
    const auto written = std::to_chars(number, number + sizeof(number), timerService_->NewUniqueId());
    context.TimerId.assign("ghostShipDebug_").append(number, written.ptr);
    // Finish removed the key first, so a renewal lands at the end of the modifier order.
    target->DamageModifiers.SetItem(
        std::string(DamageModifier),
        std::allocate_shared<MultiplyDamageModifier>(PoolAllocator<MultiplyDamageModifier>::Shared(), std::string(),
                                                     ConfigExtensions::DebuffDamageMultiplierF64(config)));
    effectService_->ApplyEffect(target, source, TargetEffectOf(config));
    // The entry is the debuff's while its timer runs: a renewal or the war's end kills the timer.
    timerService_->RegisterDelayed(
        ConfigExtensions::DebuffDurationF64(config),
        [this, target] {
            if (const DebuffContext* running = statuses_.ValueOrNull(target)) {
                Finish(*running);
            }
        },
        context.TimerId);
}

void GhostShipDebuffService::Finish(const DebuffContext& context) {
    if (!IsWarRunning()) {
        return;
    }
    // The context may be the entry itself, which the removal empties.
    Unit* target = context.Target;
    target->DamageModifiers.Remove(DamageModifier);
    effectService_->RemoveEffect(target, context.Source, TargetEffectOf(*context.Config));
    timerService_->Kill(context.TimerId, false);
    statuses_.Remove(target);
}

}  // namespace Battle
