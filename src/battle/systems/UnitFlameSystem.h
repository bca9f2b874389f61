#pragma once
// The sunrise flames: repeated instant areas around the caster while a flame burns, and the
// flame effect on every unit an area attack of the caster hits meanwhile.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/BaseSystem.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilitySunriseConfig;
}

namespace Battle {

class BattleTimeManager;
class BattleTimerService;
class EffectService;
class EventAoeHitTargets;
class EventBattleSetup;
class IBattleService;
class IBattleServiceBus;
class SunriseMachineState;
class Unit;
class UnitAreaOfEffectSystem;

class UnitFlameSystem : public BaseSystem {
public:
    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override { return unitStates_.Count(); }
    std::string_view GetSystemTypeName() const override { return "Battle.UnitFlameSystem"; }

    void AddAoe(SunriseMachineState& state);
    void MakeDamage(SunriseMachineState& state);
    void ClearAllEffects(SunriseMachineState& state);
    void ApplyEffect(Unit& source, Unit& target, const ::Model::Configs::AbilitySunriseConfig& config);
    void RemoveEffect(Unit& source, Unit& target, const ::Model::Configs::AbilitySunriseConfig& config);
    void OnHitByFlame(const EventAoeHitTargets& event);
    void OnBattleSetup(const EventBattleSetup& event);

    // Running flame -> the units it gave the flame effect.
    const Utils::OrderedCollections::OrderedDictionary<SunriseMachineState*, std::vector<Unit*>>& UnitStates() const {
        return unitStates_;
    }

private:
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<BattleTimerService> battleTimerService_;
    std::shared_ptr<UnitAreaOfEffectSystem> unitAreaOfEffectSystem_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<BattleTimeManager> battleTimeManager_;
    std::shared_ptr<IBattleServiceBus> bus_;
    Utils::OrderedCollections::OrderedDictionary<SunriseMachineState*, std::vector<Unit*>> unitStates_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitFlameSystem, "Battle.UnitFlameSystem")
