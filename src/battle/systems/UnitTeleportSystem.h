#pragma once
// The assassins' teleport: at war start every unit with the ability, and later each unit
// created with it, is sent beside the unit that lies deepest in the other half of the field.

#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/UnitTeleportSystemBase.h"

namespace Battle {

class EventUnitCreated;
class EventWarManagerWarStarted;

class UnitTeleportSystem : public UnitTeleportSystemBase<UnitTeleportSystem> {
public:
    // Per batch unit, the unit with the greatest depth across z = 0 less three times its
    // sideways distance; the origin when there is none.
    class TeleportJob final : public TeleportSystemJobBase {
    public:
        using TeleportSystemJobBase::TeleportSystemJobBase;
        void Start(int count) override;
        // Index-aligned with the batch of the last start.
        std::vector<FixMath::F64Vec3> TargetPositions;

    protected:
        void Execute(int index) override;
    };

    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitTeleportSystem"; }

protected:
    void ProcessJobResults() override;
    std::unique_ptr<TeleportSystemJobBase> CreateJob(IServiceLocator& locator) override;
    ITeleportMachineState* GetState(Unit& unit) override;

private:
    void OnWarStarted(const EventWarManagerWarStarted& event);
    void OnUnitCreated(const EventUnitCreated& event);

    // Reused for each call to Teleport.
    std::vector<Unit*> characters_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitTeleportSystem, "Battle.UnitTeleportSystem")
