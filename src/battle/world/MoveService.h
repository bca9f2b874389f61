#pragma once
// The battle's move service. A presentation layer derives from it, adds its animations in
// the overrides of MoveTo, Stop and Teleport and calls these, which stay authoritative.

#include "battle/kernel/Services.h"
#include "battle/world/IMoveService.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Battle {

class EventBattleFinished;
class TargetingSystem;
class Unit;
class UnitRotator;
class UnitSystem;

class MoveService : public virtual IMoveService, public virtual IServiceLocation {
public:
    // Takes the unit registry, targeting and the rotator, in that order, then listens for the
    // battle's end on the bus (without keeping it).
    void Initialize(IServiceLocator& locator) override;

    void Move(Unit& unit, bool setMovementAnimation) override;
    void MoveTo(Unit& unit, FixMath::F64Vec3 position, FixMath::F64 targetRadius,
                bool setMovementAnimation) override;
    FixMath::F64Vec3 InverseTransformPoint(Unit& unit, FixMath::F64Vec3 point) override;
    void LookAt(Unit& unit, FixMath::F64Vec3 point) override;
    void Stop(Unit& unit) override;
    void Teleport(Unit& unit, FixMath::F64Vec3 position) override;
    void SetChargeMode(Unit& unit, bool isChargeEnabled) override;
    // Active, not a boss, not stunned and not move-blocked.
    bool CanMove(Unit& unit) override;

    void OnBattleFinished(const EventBattleFinished& e);

private:
    // Owned by the locator and not by this service: targeting holds the battlefield service,
    // which holds this one.
    UnitSystem* unitSystem_ = nullptr;
    TargetingSystem* targetingSystem_ = nullptr;
    UnitRotator* unitRotator_ = nullptr;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::MoveService, "Battle.MoveService")
