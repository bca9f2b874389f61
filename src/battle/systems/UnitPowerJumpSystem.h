#pragma once
// The power jump's ring searches (queued during a step, searched on the workers after it,
// answered in this system's slot of the next step) and the units whose jump is under way,
// which an aggression, a mind control or a lost AI brings down.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/systems/GetUnitsInMinMaxRadiusJob.h"
#include "battle/systems/QueuedSearchSystem.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace BusEvents::Units::StatusEffects {
class EventUnitAggression;
}

namespace Battle {

class BattleRandom;
class EventBattleSetup;
class EventStatChanged;
class EventUnitStatusMindControl;
class IBattleService;
class IBattleServiceBus;
class PowerJumpMachineState;
class PowerJumpService;
class TargetingSystem;
class TargetingSystemTargetMinions;
class Unit;
class UnitSystem;

class UnitPowerJumpSystem : public QueuedSearchSystem<GetUnitsInMinMaxRadiusJob, PowerJumpMachineState> {
public:
    using JumpingUnits = Utils::OrderedCollections::OrderedDictionary<Unit*, PowerJumpMachineState*>;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitPowerJumpSystem"; }
    // The four list counts plus the jumping units.
    int32_t GetSystemHashCode() override;

    // Queues one search around the unit's current position for the next job run.
    void TryAssignUnitInMaxMinRadius(Unit& sourceUnit, PowerJumpMachineState& state, CharacterGroup targetGroup,
                                     FixMath::F64 minRadius, FixMath::F64 maxRadius);
    void StartJump(Unit& unit, PowerJumpMachineState& state);
    void FinishJump(Unit& unit);
    const JumpingUnits& UnitsJumping() const { return unitsJumping_; }

protected:
    void ProcessJobResults() override;
    std::unique_ptr<GetUnitsInMinMaxRadiusJob> CreateJob(IServiceLocator& locator) override;

private:
    void OnAggression(const ::BusEvents::Units::StatusEffects::EventUnitAggression& event);
    void OnMindControl(const EventUnitStatusMindControl& event);
    void OnStatChanged(const EventStatChanged& event);
    void OnBattleSetup(const EventBattleSetup& event);
    void StopJump(Unit* unit);

    IServiceLocator* locator_ = nullptr;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<TargetingSystem> targetingSystem_;
    std::shared_ptr<BattleRandom> random_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<TargetingSystemTargetMinions> minionTargeting_;
    std::shared_ptr<IBattleServiceBus> bus_;
    // Looked up at the first interruption: the service reaches this system when it starts.
    PowerJumpService* service_ = nullptr;
    std::optional<std::string> aiDisabledStat_;
    JumpingUnits unitsJumping_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitPowerJumpSystem, "Battle.UnitPowerJumpSystem")
