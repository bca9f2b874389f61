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

    std::vector<Unit*> _agents;
    std::vector<AttackMachineState*> _waitingStates;
    Unit* _puller = nullptr;
    AoePullMachineState* _pullerMachineState = nullptr;
    std::vector<BossUnitsSphereAreaSharedData> _pullAreas;
    bool _isInProgress = false;
    std::shared_ptr<AbilityManager> _abilityManager;
    std::shared_ptr<EffectService> _effectService;
    std::shared_ptr<AbilityRestrictionService> _abilityRestrictionService;
    std::shared_ptr<AwayUnitNavigationSystem> _awayUnitNavigationSystem;
    std::shared_ptr<RangeUnitsKeepDistanceSystem> _rangeUnitsKeepDistanceSystem;
    std::shared_ptr<UnitMoveToBossSystem> _unitMoveToBossSystem;
    std::shared_ptr<LocationWrap> _location;
    std::shared_ptr<BattleRandom> _battleRandom;
    std::shared_ptr<IBattleServiceBus> _bus;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PullUnitNavigationSystem, "Battle.PullUnitNavigationSystem")
