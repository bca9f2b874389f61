#include "battle/combat/GhostShipDebuffService.h"

#include "base/Format.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/IBattleService.h"
#include "battle/world/MultiplyDamageModifier.h"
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
    if (_bus) {
        _bus->Unsubscribe<EventWarManagerWarEnded>(this, &GhostShipDebuffService::OnWarEnded);
    }
}

void GhostShipDebuffService::Initialize(IServiceLocator& locator) {
    _effectService = locator.GetInstance<EffectService>();
    _timerService = locator.GetInstance<BattleTimerService>();
    _battleService = locator.GetInstance<IBattleService>();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventWarManagerWarEnded>(this, &GhostShipDebuffService::OnWarEnded);
}

void GhostShipDebuffService::AddDebuff(Unit* source, Unit* target, const AbilityPiercingShipConfig& config) {
    if (target == nullptr || !_battleService->IsWarRunning() || !target->IsActive()) {
        return;
    }
    DebuffContext running;
    if (_currentDebuffs.TryGetValue(target, running)) {
        Finish(running);
    }
    DebuffContext context{source, target, &config,
                          Ember::Format("ghostShipDebug_{0}", _timerService->NewUniqueIdText())};
    _currentDebuffs.SetItem(target, context);
    // Finish removed the key first, so a renewal lands at the end of the modifier order.
    target->DamageModifiers.SetItem(
        std::string(DamageModifier),
        std::make_shared<MultiplyDamageModifier>(std::string(), ConfigExtensions::DebuffDamageMultiplierF64(config)));
    _effectService->ApplyEffect(target, source, TargetEffectOf(config));
    _timerService->RegisterDelayed(ConfigExtensions::DebuffDurationF64(config), [this, context] { Finish(context); },
                                   context.TimerId);
}

void GhostShipDebuffService::Finish(const DebuffContext& context) {
    if (!_battleService->IsWarRunning()) {
        return;
    }
    context.Target->DamageModifiers.Remove(std::string(DamageModifier));
    _effectService->RemoveEffect(context.Target, context.Source, TargetEffectOf(*context.Config));
    _timerService->Kill(context.TimerId, false);
    _currentDebuffs.Remove(context.Target);
}

void GhostShipDebuffService::OnWarEnded(EventWarManagerWarEnded& /*e*/) {
    for (const auto& entry : _currentDebuffs) {
        _timerService->Kill(entry.second.TimerId, false);
    }
    _currentDebuffs.Clear();
}

}  // namespace Battle
