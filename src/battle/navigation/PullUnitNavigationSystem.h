#pragma once
// Boss fights, the boss's pull: player units are moved into the location's "Pull" areas
// with their attacks off and carry the pull's effect while it lasts. A unit already inside
// an area keeps its attacks and speed.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/content/BossUnitsSphereAreaSharedData.h"
#include "battle/navigation/BaseUnitNavigationSystem.h"
#include "math/F64.h"

namespace Model::Configs {
class AbilityAoePullConfig;
class EffectConfig;
}  // namespace Model::Configs

namespace Battle {

class AbilityManager;
class AoePullMachineState;
class AwayUnitNavigationSystem;
class BattleRandom;
class EffectService;
class LocationWrap;
class Unit;

class PullUnitNavigationSystem final : public BaseUnitNavigationSystem {
public:
    // Compared with the squared horizontal distance to the unit's target point.
    static inline const FixMath::F64 ArrivalDistance = FixMath::F64::Ratio10(16);

    void Initialize(IServiceLocator& locator) override;
    std::string_view GetSystemTypeName() const override;

    // Nothing while a run-away runs.
    void ActivatePull(Unit& puller);
    void DeactivatePull();
    // Whether a pull under way is that state's.
    bool IsPullOf(const AoePullMachineState& state) const { return isInProgress_ && pullerMachineState_ == &state; }

protected:
    void Update() override;
    // The player's units.
    bool Follows(const Unit& unit) const override;
    // A unit that cannot move is left out of the pull.
    bool TakesOrder(const Unit& unit) const override;
    void OrderUnit(Unit& unit) override;
    // A pull under way ends with the war: its puller and pull state go with the war's units.
    void OnWarEnd() override;

private:
    const ::Model::Configs::AbilityAoePullConfig& PullConfig() const;
    const ::Model::Configs::EffectConfig* PullEffect() const;
    bool IsInSomePullArea(FixMath::F64Vec3 point) const;
    void DeactivatePullForUnit(Unit& unit);

    Unit* puller_ = nullptr;
    AoePullMachineState* pullerMachineState_ = nullptr;
    std::vector<BossUnitsSphereAreaSharedData> pullAreas_;
    bool isInProgress_ = false;
    std::shared_ptr<AbilityManager> abilityManager_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<AwayUnitNavigationSystem> awayUnitNavigationSystem_;
    std::shared_ptr<LocationWrap> location_;
    std::shared_ptr<BattleRandom> battleRandom_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::PullUnitNavigationSystem, "Battle.PullUnitNavigationSystem")
