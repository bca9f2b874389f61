#pragma once
// The ring search shared by the leaping and the devouring abilities: requests made during a
// step are queued, moved to the job's lists after the step, searched on the workers and
// answered in the system's own slot of the next step. The living troops of each side are
// kept from the bus so a pick needs no scan of all units.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/GetTargetInMinMaxRadiusJob.h"
#include "battle/systems/QueuedSearchSystem.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AttackMachineState;
class EventUnitCreated;
class EventUnitDisposed;
class EventUnitKilled;
class EventWarManagerResetArmy;
class EventWarManagerWarEnded;
class IBattleServiceBus;
class TargetingSystem;
class Unit;
class UnitSystem;

class RingTargetSearchSystem : public QueuedSearchSystem<GetTargetInMinMaxRadiusJob, AttackMachineState> {
public:
    using TroopsAlive = Utils::OrderedCollections::OrderedDictionary<CharacterGroup, std::vector<int32_t>>;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    // The four list counts plus the side entries.
    int32_t GetSystemHashCode() override;

    // Queues one search around the unit's current position for the next job run.
    void TryFindTargetInMaxMinRadius(Unit& sourceUnit, AttackMachineState& state, CharacterGroup targetGroup,
                                     FixMath::F64 minRadius, FixMath::F64 maxRadius);

    const TroopsAlive& TroopsAliveBySide() const { return troopsAlive_; }
    bool HasTroopsAlive(CharacterGroup group) const;

protected:
    // Whether an army reset empties the lists as war end does.
    explicit RingTargetSearchSystem(bool clearOnResetArmy) : clearOnResetArmy_(clearOnResetArmy) {}

    // Gives one waiting state its pick from the candidates (unit registry indices; null when
    // its query was not processed).
    virtual void ApplyResult(AttackMachineState& state, const std::vector<int32_t>* candidates) = 0;

    void ProcessJobResults() override;
    std::unique_ptr<GetTargetInMinMaxRadiusJob> CreateJob(IServiceLocator& locator) override;

    Unit* CharacterAt(int32_t index) const;

    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<TargetingSystem> targetingSystem_;

private:
    void OnUnitCreated(const EventUnitCreated& event);
    void OnUnitKilled(const EventUnitKilled& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnResetArmy(const EventWarManagerResetArmy& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);
    void RemoveTroop(const Unit* unit);
    void ClearLists();

    bool clearOnResetArmy_;
    std::shared_ptr<IBattleServiceBus> bus_;
    TroopsAlive troopsAlive_;
};

}  // namespace Battle
