#pragma once
// The unit registry: every unit of the battle gets a dense index, which becomes its id, and
// flat per-index lists (exists, position as of the last step, group, radius) that the
// parallel jobs read instead of the units. A killed unit keeps its slot until the army reset.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/BaseSystem.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/Unit.h"
#include "math/EngineInterfacedList.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class EventUnitCreated;
class EventUnitDisposed;
class EventUnitKilled;
class EventUnitStatusMindControl;
class EventWarManagerResetArmy;

class UnitSystem : public BaseSystem {
public:
    UnitSystem() = default;
    UnitSystem(const UnitSystem&) = delete;
    UnitSystem& operator=(const UnitSystem&) = delete;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override { return characters.Count(); }
    std::string_view GetSystemTypeName() const override;

    // A unit already registered keeps its entry and id.
    void Register(Unit& unit);
    // The unit jumped this step (no duplicate check).
    void InvalidateCharacterPosition(Unit& unit) { charactersNeedInvalidation.push_back(&unit); }
    // Fails with ArgumentOutOfRangeException for a unit that is not registered.
    void UpdateGroup(Unit& unit);

    Utils::OrderedCollections::EngineInterfacedList<Unit> characters;
    std::vector<bool> existingCharacters;

    // Whether the registry index names a unit that still exists (job results may be stale).
    bool Exists(int32_t index) const {
        return index >= 0 && index < characters.Count() && static_cast<size_t>(index) < existingCharacters.size() &&
               existingCharacters[static_cast<size_t>(index)];
    }
    std::vector<FixMath::F64Vec3> previousPositions;
    // Index into allGroups.
    std::vector<int32_t> groups;
    std::vector<FixMath::F64> unitsRadiuses;
    const std::vector<CharacterGroup> allGroups{CharacterGroup::Player, CharacterGroup::Enemy};
    std::vector<Unit*> charactersNeedInvalidation;

protected:
    void Update() override;

private:
    int32_t GroupIndex(CharacterGroup group) const;
    void MarkNotExisting(const Unit& unit);

    void OnUnitCreated(const EventUnitCreated& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnUnitKilled(const EventUnitKilled& event);
    void OnUnitMindControlled(const EventUnitStatusMindControl& event);
    void OnResetArmy(const EventWarManagerResetArmy& event);

    std::shared_ptr<IBattleServiceBus> serviceBus_;
    std::shared_ptr<BattleTimeManager> timeManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitSystem, "Battle.UnitSystem")
