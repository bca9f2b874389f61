#pragma once
// Boss fights: every player unit walks to a spot in an area of its attack type and, once
// there, attacks the boss from anywhere. Other steering systems take the units over for a
// while (ResetUnits blocks this system) and hand them back (ActivateUnits).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/kernel/BaseSystem.h"
#include "math/F64.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"

namespace Battle {

class AttackMachineState;
class DefaultAttackMachineState;
class EventMinAttackDistanceForMoveChanged;
class EventUnitCreated;
class EventUnitDisposed;
class EventUnitReturnedToNavMesh;
class EventUnitStatusMindControl;
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
class IBattleService;
class IBattleServiceBus;
class ILocation;
class Unit;
class NavigationSystem;

// A registered unit's attack ranges before the move.
struct MoveToBossUnitInfo {
    struct PrevAttackStateInfo {
        FixMath::F64 MinAttackDistance;
        FixMath::F64 AttackRange;
    };
    // The default state first, then each special state in order.
    Battle::Utils::OrderedCollections::OrderedDictionary<AttackMachineState*, PrevAttackStateInfo> States;
    // Emptied in place: a kept entry serves a later unit with the room it had.
    void Clear() { States.Clear(); }
};

}  // namespace Battle

template <>
struct Battle::Utils::OrderedCollections::Detail::ClearedInPlace<Battle::MoveToBossUnitInfo> : std::true_type {};

namespace Battle {

class UnitMoveToBossSystem : public BaseSystem {
public:
    static inline const FixMath::F64 MaxRange = FixMath::F64(999);
    // Compared with the squared horizontal distance to the spot.
    static inline const FixMath::F64 StopDistance = FixMath::F64::Ratio10(16);

    // The forced attack types, by name.
    enum class AreaTypes : int32_t { Melee = 0, Range = 1 };

    using UnitInfo = MoveToBossUnitInfo;

    ~UnitMoveToBossSystem() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override;
    std::string_view GetSystemTypeName() const override;

    bool IsBlocked() const { return isBlocked_; }

    // Gives every unit back what it had at registration and blocks the system; nothing while
    // already blocked.
    virtual void ResetUnits();
    // New spots for every unit, in registration order; always unblocks.
    virtual void ActivateUnits();
    // The unit attacks from where it stands: attack distances MaxRange, move target cleared.
    void MakeUnitReadyToAttack(Unit& unit);
    void SetUnitMoveCollisions(Unit& unit, bool enabled);

    void OnUnitCreated(const EventUnitCreated& event);
    void OnUnitDisposed(const EventUnitDisposed& event);
    void OnWarStarted(const EventWarManagerWarStarted& event);
    void OnWarEnded(const EventWarManagerWarEnded& event);
    void OnMinAttackDistanceForMoveChanged(const EventMinAttackDistanceForMoveChanged& event);
    void OnUnitMindControlled(const EventUnitStatusMindControl& event);
    void OnUnitReturnedToNavMesh(const EventUnitReturnedToNavMesh& event);

protected:
    void Update() override;

private:
    bool IsBossMode() const;
    void AddUnit(Unit& unit);
    void RemoveUnit(Unit& unit);
    void RegisterUnit(Unit& unit, const std::optional<std::string>& forceAttackType);
    void RegisterUnitAgain(Unit& unit, const std::string& type);
    void RecordStates(Unit& unit, DefaultAttackMachineState& state, UnitInfo& info);
    void ActivateUnit(Unit& unit, const std::optional<std::string>& forceAttackType = std::nullopt,
                      std::optional<FixMath::F64> forceAoeRadius = std::nullopt);
    void MakeUnitReadyMoveToPosition(Unit& unit, FixMath::F64Vec3 position);
    void ResetUnit(Unit& unit, const UnitInfo& info);
    bool IsRegistered(const Unit& unit) const;

    std::vector<Unit*> units_;
    Battle::Utils::OrderedCollections::OrderedDictionary<Unit*, UnitInfo> unitInfos_;
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t> unitTypeCounts_;
    Unit* bossUnit_ = nullptr;
    bool isBattleStarted_ = false;
    bool isBlocked_ = false;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<ILocation> location_;
    std::shared_ptr<NavigationSystem> navigationSystem_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitMoveToBossSystem, "Battle.UnitMoveToBossSystem")
