#pragma once
// The systems the battlefield steps in order: the send queue, the movement, the tower-units
// system, then the bots.

#include <cstdint>
#include <memory>
#include <vector>

#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/Faction.h"

namespace Model::Configs {
class BsUnitConfig;
}

namespace BrambleSiege::Gameplay::Data {

class Battlefield;
class Tower;

class IBattlefieldSystem {
public:
    virtual ~IBattlefieldSystem();
    virtual void UpdateSystem(float dt) = 0;

protected:
    IBattlefieldSystem() = default;
};

// Takes half of a tower's whole units at once and releases them in waves of three.
class UnitSpawnSystem final : public IBattlefieldSystem {
public:
    static constexpr int32_t MinUnitsToSend = 2;
    static constexpr int32_t MinPathNodes = 2;
    static constexpr float SpawnDt = 0.5f;

    struct QueueRecord {
        int32_t IDFrom = 0;
        int32_t IDTo = 0;
        Data::Faction Faction = Data::Faction::Self;
        const Model::Configs::BsUnitConfig* Config = nullptr;
        TowerPath Path;
        int32_t Count = 0;
        float Dt = 0.0f;
    };

    explicit UnitSpawnSystem(Data::Battlefield* battlefield);
    ~UnitSpawnSystem() override;

    // Dropped silently when it cannot be made.
    void Enqueue(Tower& from, Tower& to, Data::Faction faction, float delay);
    void UpdateSystem(float dt) override;
    const std::vector<QueueRecord>& ActiveQueues() const { return activeQueues_; }

private:
    Data::Battlefield* battlefield_;
    std::vector<QueueRecord> activeQueues_;
};

// Moves every unit once per step and hands arrivals to their tower.
class UnitsMoveSystem final : public IBattlefieldSystem {
public:
    explicit UnitsMoveSystem(Data::Battlefield* battlefield);
    ~UnitsMoveSystem() override;
    void UpdateSystem(float dt) override;

private:
    Data::Battlefield* battlefield_;
    // The pass's snapshot, kept to reuse its room.
    std::vector<std::shared_ptr<BrambleSiegeUnit>> snapshot_;
};

class TowerUnitsSystem final : public IBattlefieldSystem {
public:
    explicit TowerUnitsSystem(Data::Battlefield* battlefield);
    ~TowerUnitsSystem() override;
    void UpdateSystem(float dt) override;

private:
    [[maybe_unused]] Data::Battlefield* battlefield_;
};

}  // namespace BrambleSiege::Gameplay::Data
