#pragma once
// The base of the teleport systems. A batch of units waits for its destinations; after the
// step a parallel job chooses them; in the system's slot of the next step the deriving
// system starts the teleports, and every running teleport advances once per step: the unit
// vanishes for its delay, reappears, plays its arrival and is done.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/combat/ITeleportMachineState.h"
#include "battle/kernel/JobBaseSystem.h"
#include "battle/systems/TeleportSystemJobBase.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleRandom;
class BattleTimeManager;
class EffectService;
class EventWarManagerWarEnded;
class IAnimationService;
class IBattleService;
class IBattleServiceBus;
class IMoveService;
class Unit;
class UnitSystem;

// One running teleport.
struct UpdateTeleportEntry {
    // Time left in the current phase.
    FixMath::F64 Remaining;
    ::Battle::Unit* Unit = nullptr;
    FixMath::F64Vec3 TargetPosition;
    // The unit's speed before the teleport.
    FixMath::F64 TargetSpeed;
    ITeleportMachineState* State = nullptr;
    // May be null.
    ::Battle::Unit* Target = nullptr;

    TeleportPhase TeleportState() const { return State->TeleportState(); }
};

// Everything of UnitTeleportSystemBase<T> that does not depend on T: compiled once.
class UnitTeleportSystemCore : public JobBaseSystem<TeleportSystemJobBase> {
public:
    UnitTeleportSystemCore() = default;
    UnitTeleportSystemCore(const UnitTeleportSystemCore&) = delete;
    UnitTeleportSystemCore& operator=(const UnitTeleportSystemCore&) = delete;
    ~UnitTeleportSystemCore() override;

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    // The four list counts.
    int32_t GetSystemHashCode() override;

    // Fills the batch from the units given (empty slots allowed); in a boss battle without
    // teleports it marks them teleported instead.
    void Teleport(const std::vector<Unit*>& characters, bool isAtStart);
    // Starts one teleport now.
    void CallTeleport(Unit& unit, ITeleportMachineState& state, FixMath::F64Vec3 targetPosition, Unit* target,
                      bool isPointNearPosition);
    // One draw: within 90 degrees either side of the unit's facing, radius from the centre.
    FixMath::F64Vec3 GetRandomPointOnCircle(FixMath::F64Vec3 centerPosition, FixMath::F64 radius,
                                            FixMath::F64Quat unitRotation);

    const std::vector<UpdateTeleportEntry>& Entries() const { return entries_; }
    const std::vector<Unit*>& Assassins() const { return assassins_; }
    const std::vector<ITeleportMachineState*>& States() const { return states_; }

protected:
    static constexpr size_t InitialRoom = 8;

    void Update() override;
    bool Schedule() override;
    // The unit's teleport state; null without the ability.
    virtual ITeleportMachineState* GetState(Unit& unit) = 0;
    virtual bool IsTeleportInBossBattle() { return false; }

    // The batch, index-aligned with its states.
    std::vector<Unit*> assassins_;
    std::vector<ITeleportMachineState*> states_;
    std::shared_ptr<UnitSystem> unitSystem_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<IBattleServiceBus> bus_;

private:
    void Reappear(UpdateTeleportEntry& entry);
    void Finish(UpdateTeleportEntry& entry);
    void OnWarEnded(const EventWarManagerWarEnded& event);

    std::vector<UpdateTeleportEntry> entries_;
    std::vector<UpdateTeleportEntry> removeList_;
    // Where each entry of removeList_ stands in entries_.
    std::vector<size_t> removeIndices_;
    std::shared_ptr<IAnimationService> animationService_;
    std::shared_ptr<IMoveService> moveService_;
    std::shared_ptr<EffectService> effectService_;
    std::shared_ptr<BattleRandom> random_;
    std::shared_ptr<BattleTimeManager> timeManager_;
};

// T is the deriving system itself; the base makes no use of it.
template <class T>
class UnitTeleportSystemBase : public UnitTeleportSystemCore {};

}  // namespace Battle
