#pragma once
// Boss fights, the run-away order: for the ability's duration every unit that can move runs
// to a random point of the location's "Away" areas with its attacks off. A restricted unit
// in the middle of a special attack starts running once that attack ends.

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/navigation/BaseUnitNavigationSystem.h"
#include "math/F64.h"

namespace Model::Configs {
class AbilityRestrictionConfig;
class AbilityRunAwayConfig;
}  // namespace Model::Configs

namespace Battle {

class AttackStateService;
class BattleBossManager;
class BattleTimerService;
class EventWarManagerWarStarted;
class ILocation;
class IMoveService;
class Unit;

class AwayUnitNavigationSystem final : public BaseUnitNavigationSystem {
public:
    static constexpr std::string_view TimerId = "AwayUnitNavigationSystem";
    // Compared with the squared 3D distance to the unit's target point.
    static inline const FixMath::F64 ArrivalDistance = FixMath::F64::Half;

    ~AwayUnitNavigationSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    std::string_view GetSystemTypeName() const override;

    // Runs away for the ability's duration; nothing while a run-away is under way.
    void Start(const ::Model::Configs::AbilityRunAwayConfig& config);
    // Gives every unit its speed, move target and attacks back and hands the units to
    // UnitMoveToBossSystem. The argument is not read: speed is always restored.
    void Deactivate(bool isRestoreSpeed);

    void OnWarStarted(const EventWarManagerWarStarted& event);

protected:
    void Update() override;
    // Every unit but the boss.
    bool Follows(const Unit& unit) const override;
    // A unit that cannot move stays where it is.
    void OrderUnit(Unit& unit) override;
    void OnWarEnd() override;

private:
    void Activate(const ::Model::Configs::AbilityRestrictionConfig* restriction);

    const ::Model::Configs::AbilityRestrictionConfig* unitRestriction_ = nullptr;
    std::shared_ptr<IMoveService> moveService_;
    std::shared_ptr<AttackStateService> attackStateService_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<ILocation> location_;
    std::shared_ptr<BattleBossManager> bossManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::AwayUnitNavigationSystem, "Battle.AwayUnitNavigationSystem")
