#include "battle/combat/GhostShipDebuffService.h"

#include "base/Format.h"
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

GhostShipDebuffService::~GhostShipDebuffService() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &GhostShipDebuffService::OnWarEnded);
    }
}

void GhostShipDebuffService::Initialize(IServiceLocator& locator) {
    effectService_ = locator.GetInstance<EffectService>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    battleService_ = locator.GetInstance<IBattleService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventWarManagerWarEnded>(this, &GhostShipDebuffService::OnWarEnded);
}

void GhostShipDebuffService::AddDebuff(Unit* source, Unit* target, const AbilityPiercingShipConfig& config) {
    if (target == nullptr || !battleService_->IsWarRunning() || !target->IsActive()) {
        return;
    }
    DebuffContext running;
    if (currentDebuffs_.TryGetValue(target, running)) {
        Finish(running);
    }
    DebuffContext context{source, target, &config,
                          Ember::Format("ghostShipDebug_{0}", timerService_->NewUniqueIdText())};
    currentDebuffs_.SetItem(target, context);
    // Finish removed the key first, so a renewal lands at the end of the modifier order.
    target->DamageModifiers.SetItem(
        std::string(DamageModifier),
        std::make_shared<MultiplyDamageModifier>(std::string(), ConfigExtensions::DebuffDamageMultiplierF64(config)));
    effectService_->ApplyEffect(target, source, TargetEffectOf(config));
    timerService_->RegisterDelayed(ConfigExtensions::DebuffDurationF64(config), [this, context] { Finish(context); },
                                   context.TimerId);
}

void GhostShipDebuffService::Finish(const DebuffContext& context) {
    if (!battleService_->IsWarRunning()) {
        return;
    }
    context.Target->DamageModifiers.Remove(std::string(DamageModifier));
    effectService_->RemoveEffect(context.Target, context.Source, TargetEffectOf(*context.Config));
    timerService_->Kill(context.TimerId, false);
    currentDebuffs_.Remove(context.Target);
}

void GhostShipDebuffService::OnWarEnded(EventWarManagerWarEnded& /*e*/) {
    for (const auto& entry : currentDebuffs_) {
        timerService_->Kill(entry.second.TimerId, false);
    }
    currentDebuffs_.Clear();
}

}  // namespace Battle
