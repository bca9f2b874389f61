#pragma once
// Chain lightning: a swing queues an instant area around the struck enemy; its query's results
// plan hops to randomly chosen enemies there, one every 0.05 s of battle time, each from the
// previous one, and the system fires each hop once its time has come.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/UnitAreaSystem.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

class AbilityManager;
class BattleRandom;
class EffectService;
class HealthService;

class UnitLightningSystem : public UnitAreaSystem<UnitLightningSystem> {
public:
    // 0.05 s, raw 0x0CCCCCCC: one normal step.
    static const FixMath::F64 DelayBetween;

    struct LightningAoeInfo {
        Unit* source = nullptr;
        Unit* sourceEnemy = nullptr;
        int32_t maxEnemies = 0;
        FixMath::F64 damage;
    };

    // One planned hop.
    struct LightningProjectileInfo {
        FixMath::F64 invokeTime;
        Unit* prevCharacter = nullptr;
        FixMath::F64Vec3 prevTransformPosition;
        FixMath::F64Quat prevTransformRotation;
        Unit* target = nullptr;
        FixMath::F64 damage;
        Unit* source = nullptr;
    };

    void Initialize(IServiceLocator& locator) override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitLightningSystem"; }

    void AddAoe(Unit& source, Unit& sourceEnemy, FixMath::F64 radius, FixMath::F64Vec3 position,
                CharacterGroup targetGroup, bool isApplyToHeroes, int32_t maxEnemies, FixMath::F64 damage);
    // One bolt from the position at the target; only a damaging bolt hurts. Each is recorded
    // for the views.
    void ShootLightning(Unit& source, FixMath::F64Vec3 position, FixMath::F64Quat rotation, Unit& target,
                        FixMath::F64 damage, bool isApplyDamage);

    const std::vector<LightningProjectileInfo>& Projectiles() const { return projectiles_; }

protected:
    // The base update, then the hops that are due, last planned first.
    void Update() override;
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void PostprocessAreaEffects() override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<HealthService> healthService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<BattleRandom> battleRandom_;

    // A queued area and the units its query found, each once, in the order found.
    struct Area {
        int32_t id = 0;
        LightningAoeInfo info;
        std::vector<Unit*> found;
    };
    Area* FindArea(int32_t id);
    static constexpr size_t AreaRoom = 4;
    static constexpr size_t FoundRoom = 32;
    static constexpr size_t HopRoom = 64;
    // The areas in the order they were queued: the first areaCount_ entries. An ended area's
    // entry moves behind them with its list's room, for the next area to take.
    std::vector<Area> areas_;
    size_t areaCount_ = 0;
    std::vector<LightningProjectileInfo> projectiles_;
    // The struck units of one area, reused for every area and step.
    std::vector<Unit*> chosen_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitLightningSystem, "Battle.UnitLightningSystem")
