#include "battle/combat/GhostShipDebuffService.h"

#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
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
    DebuffContext running;
    if (statuses_.TryGetValue(target, running)) {
        Finish(running);
    }
    DebuffContext context{source, target, &config, NewTimerId("ghostShipDebug_")};
    statuses_.SetItem(target, context);
    // Finish removed the key first, so a renewal lands at the end of the modifier order.
    target->DamageModifiers.SetItem(
        std::string(DamageModifier),
        std::make_shared<MultiplyDamageModifier>(std::string(), ConfigExtensions::DebuffDamageMultiplierF64(config)));
    effectService_->ApplyEffect(target, source, TargetEffectOf(config));
    timerService_->RegisterDelayed(ConfigExtensions::DebuffDurationF64(config), [this, context] { Finish(context); },
                                   context.TimerId);
}

void GhostShipDebuffService::Finish(const DebuffContext& context) {
    if (!IsWarRunning()) {
        return;
    }
    context.Target->DamageModifiers.Remove(DamageModifier);
    effectService_->RemoveEffect(context.Target, context.Source, TargetEffectOf(*context.Config));
    timerService_->Kill(context.TimerId, false);
    statuses_.Remove(context.Target);
}

}  // namespace Battle
