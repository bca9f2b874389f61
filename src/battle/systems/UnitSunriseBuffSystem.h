#pragma once
// The sunrise buff area: it grows over the caster's own side, and every non-hero ally it
// reaches takes less damage and attacks harder for a while.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/systems/PerUnitTable.h"
#include "battle/systems/UnitAreaSystem.h"
#include "battle/world/Modifiers.h"
#include "battle/world/SharedModifiers.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Model::Configs {
class AbilitySunriseConfig;
}

namespace Battle {

class BattleTimerService;
class EffectService;
class EventWarManagerWarEnded;

class UnitSunriseBuffSystem : public UnitAreaSystem<UnitSunriseBuffSystem> {
public:
    // The key of the buff's damage and attack modifiers.
    static constexpr std::string_view ModifierId = "SunriseBuff";

    struct EffectInfo {
        FixMath::F64 DamageReduceCoefficient;
        int32_t AdditionalAttack = 0;
        FixMath::F64 Duration;
        const ::Model::Configs::AbilitySunriseConfig* Config = nullptr;
    };

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitSunriseBuffSystem"; }

    void AddAoe(Unit& source, FixMath::F64 startRadius, FixMath::F64 endRadius, FixMath::F64 changeRadiusDuration,
                FixMath::F64Vec3 position, FixMath::F64 buffDamageReduceCoefficient, int32_t buffAdditionalAttack,
                FixMath::F64 duration, const ::Model::Configs::AbilitySunriseConfig& config);
    // Returns the application's number; only the latest one's removal takes the modifiers off.
    int32_t AddEffect(Unit& unit, Unit& source, const EffectInfo& info);
    void RemoveEffect(Unit& unit, Unit& source, const EffectInfo& info, int32_t application);
    void ResetEverything();

    const std::vector<std::string>& DelayedEffectRemoveTimerKeys() const { return delayedEffectRemoveTimerKeys_; }

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    struct Application {
        int32_t Number = 0;
        Unit* Source = nullptr;
    };

    void OnWarEnded(const EventWarManagerWarEnded& event);
    void TakeRoom();

    std::shared_ptr<BattleTimerService> battleTimerService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    Utils::OrderedCollections::OrderedDictionary<Unit*, EffectInfo> effectValues_;
    std::vector<std::string> delayedEffectRemoveTimerKeys_;
    // The latest application per unit; kept across battles, as older timers may still run.
    PerUnitTable<Application> applications_;
    SharedModifiers<DamageResistModifier, FixMath::F64> resists_;
    SharedModifiers<AddAttackModifier, FixMath::F64> attacks_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitSunriseBuffSystem, "Battle.UnitSunriseBuffSystem")
