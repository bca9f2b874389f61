#pragma once
// Picks where the Kraken's tentacle strikes: the point of a grid over the location's bounds
// with the most countable enemies around it. The counts come from a capped radius query per
// point that runs after the step of the request; the next step's update chooses the point
// and restarts the timer that eats whatever the tentacle then holds.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/kernel/JobBaseSystem.h"
#include "battle/systems/GetNumCharactersInRadiusFromPositionMaxJob.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
}

namespace BusEvents::Abilities::Kraken {
class EventKrakenCannonHit;
}

namespace Battle {

class AbilityRestrictionService;
class BattleTimerService;
class EventBattleSetup;
class IBattleServiceBus;
class LocationWrap;
class TargetingSystem;
class TentacleGrabSystem;
class TentacleMachineState;
class Unit;
class UnitSystem;

class TentacleSearchAreaSystem : public JobBaseSystem<GetNumCharactersInRadiusFromPositionMaxJob> {
public:
    // 3.05 s: the ratio-of-100 raw, truncated.
    static inline const FixMath::F64 EatGrabbedUnitsDelay = FixMath::F64::Ratio100(305);

    struct AreaEffectInfo {
        // Holds the square of the search radius.
        FixMath::F64 sqrtRadius;
        // The group mask of the side to count.
        int32_t targetGroupIndex = 0;
        TentacleMachineState* machineState = nullptr;
        // At most this many units are counted per point.
        int32_t maxApply = 0;
    };

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override { return 0; }
    std::string_view GetSystemTypeName() const override { return "Battle.TentacleSearchAreaSystem"; }

    // Replaces any pending search; the state's points are computed on its first search. The
    // restriction is not kept: results are judged by the ability's absorb restriction.
    void AddAoe(FixMath::F64 radius, CharacterGroup targetGroup, int32_t maxApply,
                const ::Model::Configs::AbilityRestrictionConfig* restriction, TentacleMachineState& state);

    // The row-major grid, from the corner of lowest x and highest z, of the centres of squares
    // of side radius * sqrt(2) covering bounds of that centre, width (x) and height (z).
    static std::vector<FixMath::F64Vec3> CalculatePoints(FixMath::F64 radius, FixMath::F64Vec3 center,
                                                         FixMath::F64 width, FixMath::F64 height);

    const std::optional<AreaEffectInfo>& PendingSearch() const { return info_; }

protected:
    void ProcessJobResults() override;
    std::unique_ptr<GetNumCharactersInRadiusFromPositionMaxJob> CreateJob(IServiceLocator& locator) override;
    bool Schedule() override;

private:
    void EatGrabbedUnits(Unit& source);
    void OnCannonHit(const BusEvents::Abilities::Kraken::EventKrakenCannonHit& event);
    void OnBattleSetup(const EventBattleSetup& event);

    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<TargetingSystem> targetingSystem_;
    std::optional<AreaEffectInfo> info_;
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<LocationWrap> locationWrap_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<TentacleGrabSystem> tentacleGrabSystem_;
    std::string eatGrabbedUnitsTimerId_ = "EatGrabbedUnits_TentacleSearchAreaSystem";
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TentacleSearchAreaSystem, "Battle.TentacleSearchAreaSystem")
