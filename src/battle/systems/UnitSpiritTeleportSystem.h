#pragma once
// The spirit's teleport: a spirit that leaves its body is sent beside the enemy farthest from
// it on the ground plane (in a boss fight without minion targeting, to its own move target).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/UnitTeleportSystemBase.h"
#include "battle/world/CharacterData.h"

namespace Battle {

class SpiritMachineState;
class TargetingSystem;
class TargetingSystemTargetMinions;

class UnitSpiritTeleportSystem : public UnitTeleportSystemBase<UnitSpiritTeleportSystem> {
public:
    // Per batch unit, the registry index of the farthest targetable enemy; -1 for none.
    class TeleportJob final : public TeleportSystemJobBase {
    public:
        TeleportJob(const std::vector<Unit*>& assassins, UnitSystem& unitSystem, TargetingSystem& targeting,
                    IServiceLocator& locator);
        void Start(int count) override;
        // Index-aligned with the batch of the last start.
        std::vector<int32_t> Results;

    protected:
        void Execute(int index) override;

    private:
        TargetingSystem* targeting_;
        std::vector<int32_t> enemyMasks_;
        std::vector<CharacterData> characters_;
    };

    void Initialize(IServiceLocator& locator) override;
    std::string_view GetSystemTypeName() const override { return "Battle.UnitSpiritTeleportSystem"; }

    // Queues the unit alone: a batch queued earlier in the step is replaced.
    void Teleport(Unit& unit);

protected:
    void ProcessJobResults() override;
    std::unique_ptr<TeleportSystemJobBase> CreateJob(IServiceLocator& locator) override;
    ITeleportMachineState* GetState(Unit& unit) override;
    bool IsTeleportInBossBattle() override { return true; }

private:
    static SpiritMachineState* SpiritOf(Unit& unit);

    TargetingSystemTargetMinions* minionTargeting_ = nullptr;
    std::vector<Unit*> characters_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::UnitSpiritTeleportSystem, "Battle.UnitSpiritTeleportSystem")
