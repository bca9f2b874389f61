#pragma once
// The ray attack's burning: each swing queues an instant area at the target; its query's
// results pick the swing's ray targets at random, and every 0.2 s of battle time the ray
// burns the targets of each caster still in a swing.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class BattleRandom;
class BattleTimerService;
class EffectService;
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
class HealthService;
class RayMachineState;

class UnitRaySystem : public UnitAreaSystem<UnitRaySystem> {
public:
    static constexpr std::string_view TimerKey = "RayUpdate";
    // 0.2 s, raw 0x33333333.
    static const FixMath::F64 DamageInterval;

    struct RayInfo {
        // The living units the area found, in the order found.
        std::vector<Unit*> AppliedUnits;
        RayMachineState* State = nullptr;
        FixMath::F64 Damage;
    };

    UnitRaySystem() = default;
    ~UnitRaySystem() override;

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitRaySystem"; }

    void AddAoe(Unit& source, FixMath::F64 radius, FixMath::F64Vec3 position, CharacterGroup targetGroup,
                bool isApplyToHeroes, FixMath::F64 damage, RayMachineState& state);

    // The battle timer's action: one tick of every active ray.
    void PerformDamage();

    const Utils::OrderedCollections::OrderedDictionary<int32_t, RayInfo>& CharactersForAoe() const {
        return charactersForAoe_;
    }
    // A state stands here once per query pass that found it, so possibly more than once.
    const std::vector<RayMachineState*>& ActiveRayStates() const { return activeRayStates_; }

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void PostprocessAreaEffects() override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    void OnWarStarted(const EventWarManagerWarStarted& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);

    Utils::OrderedCollections::OrderedDictionary<int32_t, RayInfo> charactersForAoe_;
    std::vector<RayMachineState*> activeRayStates_;
    std::vector<RayMachineState*> tempStates_;
    std::vector<Unit*> tempUnits_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<BattleRandom> battleRandom_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitRaySystem, "Battle.UnitRaySystem")
