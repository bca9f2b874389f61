#pragma once
// Roots: one area at the swing's target point collects the enemies in it, up to the row's
// number of them are drawn at random into the caster's chain, and roots projectiles run
// through the chain, each landing shooting the next.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/Event.h"
#include "battle/systems/UnitAreaSystem.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AbilityRestrictionService;
class BattleRandom;
class DefaultShootProjectileHelper;
class IBattleServiceBus;
class RootsMachineState;
class RootsProjectile;

class UnitRootsSystem : public UnitAreaSystem<UnitRootsSystem> {
public:
    static constexpr std::string_view RangeRootsPivotKey = "range_roots";

    struct RootsAoeInfo {
        Unit* Source = nullptr;
        // The caster's target at the hit.
        Unit* SourceEnemy = nullptr;
        int32_t MaxEnemies = 0;
        RootsMachineState* State = nullptr;
    };

    UnitRootsSystem() = default;
    ~UnitRootsSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitRootsSystem"; }

    void AddAoe(Unit& source, Unit* sourceEnemy, FixMath::F64 radius, FixMath::F64Vec3 position,
                CharacterGroup targetGroup, bool isApplyToHeroes, int32_t maxApply);
    // One roots projectile from the start position to the target.
    virtual void ShootProjectile(Unit& source, FixMath::F64Vec3 startPosition, Unit& target);

protected:
    void ProcessAreaEffect(AreaEffect areaEffect, Unit& destCharacter) override;
    void PostprocessAreaEffects() override;
    void RemoveAreaEffect(AreaEffect areaEffect) override;
    void ResetValues() override;

private:
    void ReleaseFlights();
    void TakeRoom();
    struct Flight {
        std::shared_ptr<RootsProjectile> Projectile;
        Subscription OnHit;
    };

    void OnProjectileHit(RootsProjectile& projectile);

    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    std::shared_ptr<BattleRandom> random_;
    std::shared_ptr<DefaultShootProjectileHelper> shootHelper_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, std::vector<Unit*>> charactersForAoe_;
    Utils::OrderedCollections::OrderedDictionary<int32_t, RootsAoeInfo> infos_;
    std::vector<int32_t> walk_;
    std::vector<Flight> projectiles_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitRootsSystem, "Battle.UnitRootsSystem")
