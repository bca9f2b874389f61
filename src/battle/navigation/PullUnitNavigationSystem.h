#pragma once
// Boss fights, the boss's pull: player units are moved into the location's "Pull" areas
// with their attacks off and carry the pull's effect while it lasts. A unit already inside
// an area keeps its attacks and speed.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/content/BossUnitsSphereAreaSharedData.h"
#include "battle/kernel/BaseSystem.h"
#include "math/F64.h"

namespace Model::Configs {
class AbilityAoePullConfig;
class EffectConfig;
}  // namespace Model::Configs

namespace Battle {

class AbilityManager;
class AbilityRestrictionService;
class AoePullMachineState;
class AttackMachineState;
class AwayUnitNavigationSystem;
class BattleRandom;
class EffectService;
class EventUnitCreated;
class EventUnitDisposed;
class EventWarManagerWarEnded;
class IBattleServiceBus;
class LocationWrap;
class RangeUnitsKeepDistanceSystem;
class Unit;
class UnitMoveToBossSystem;

class PullUnitNavigationSystem final : public BaseSystem {
public:
    // Compared with the squared horizontal distance to the unit's target point.
    static inline const FixMath::F64 ArrivalDistance = FixMath::F64::Ratio10(16);

    ~PullUnitNavigationSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override;

    // Nothing while a run-away runs.
    void ActivatePull(Unit& puller);
    void DeactivatePull();

    void OnUnitCreated(const EventUnitCreated& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);

protected:
    void Update() override;

private:
    const ::Model::Configs::AbilityAoePullConfig& PullConfig() const;
    const ::Model::Configs::EffectConfig* PullEffect() const;
    bool IsInSomePullArea(FixMath::F64Vec3 point) const;
    void ActivatePullForUnit(Unit& unit);
    void DeactivatePullForUnit(Unit& unit);

    std::vector<Unit*> agents_;
    std::vector<AttackMachineState*> waitingStates_;
    Unit* puller_ = nullptr;
    AoePullMachineState* pullerMachineState_ = nullptr;
    std::vector<BossUnitsSphereAreaSharedData> pullAreas_;
    bool isInProgress_ = false;
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<AbilityRestrictionService> abilityRestrictionService_;
    std::shared_ptr<AwayUnitNavigationSystem> awayUnitNavigationSystem_;
    std::shared_ptr<RangeUnitsKeepDistanceSystem> rangeUnitsKeepDistanceSystem_;
    std::shared_ptr<UnitMoveToBossSystem> unitMoveToBossSystem_;
    std::shared_ptr<LocationWrap> location_;
    std::shared_ptr<BattleRandom> battleRandom_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PullUnitNavigationSystem, "Battle.PullUnitNavigationSystem")
