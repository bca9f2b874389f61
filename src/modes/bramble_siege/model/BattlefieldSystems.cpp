/*
 * Moves troops between towers: a send order takes half a garrison at once, the spawn step releases
 * it onto the road in waves, and the move step brings the units along until they arrive or die.
 * Units and towers are reached through the battlefield, which steps the systems.
 */
#include "modes/bramble_siege/model/BattlefieldSystems.h"

#include <cmath>

#include "config/battle/IBsTower.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/Tower.h"

namespace BrambleSiege::Gameplay::Data {

IBattlefieldSystem::~IBattlefieldSystem() = default;

UnitSpawnSystem::UnitSpawnSystem(Data::Battlefield* battlefield) : battlefield_(battlefield) {}

UnitSpawnSystem::~UnitSpawnSystem() = default;

void UnitSpawnSystem::Enqueue(Tower& from, Tower& to, Data::Faction faction, float delay) {
    const auto units = static_cast<int32_t>(std::floor(from.UnitsCount()));
    if (units < MinUnitsToSend || faction != from.Faction()) {
        return;
    }
    // All refusals come before RemoveUnits, so an order that cannot be carried out costs the tower
    // nothing.
    TowerPath path;
    if (!battlefield_->GetPath(from, to, faction, path) || path->size() < static_cast<size_t>(MinPathNodes)) {
        return;
    }
    // Whole units, rounded down twice: a garrison of 7.8 counts as 7 and sends 3, leaving 4.8.
    const int32_t count = units / 2;
    from.RemoveUnits(count);
    activeQueues_.push_back(QueueRecord{from.Id(), to.Id(), faction, from.Config()->UnitIdRef(), path, count, delay});
}

void UnitSpawnSystem::UpdateSystem(float dt) {
    // Last to first, so that finished records go in place.
    for (size_t i = activeQueues_.size(); i-- > 0;) {
        QueueRecord& record = activeQueues_[i];
        record.Dt -= dt;
        if (record.Dt > 0.0f) {
            continue;
        }
        // At most one wave per record leaves in an update, however large dt is. A count of 7
        // leaves as 3, 3 and 1.
        record.Dt += SpawnDt;  // the overshoot carries into the next interval
        const Platform::Vector3 position = battlefield_->Towers().Item(record.Path->front())->Position();
        for (UnitPositionOffset offset :
             {UnitPositionOffset::Middle, UnitPositionOffset::Left, UnitPositionOffset::Right}) {
            if (record.Count <= 0) {
                break;
            }
            record.Count -= 1;
            battlefield_->AddUnit(std::make_shared<BrambleSiegeUnit>(record.Config, record.Faction, record.Path,
                                                                     offset, position, record.IDTo, battlefield_));
        }
        if (activeQueues_[i].Count == 0) {
            activeQueues_.erase(activeQueues_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

UnitsMoveSystem::UnitsMoveSystem(Data::Battlefield* battlefield) : battlefield_(battlefield) {}

UnitsMoveSystem::~UnitsMoveSystem() = default;

void UnitsMoveSystem::UpdateSystem(float dt) {
    // Each unit present when the pass begins moves once, whatever the pass removes.
    snapshot_.assign(battlefield_->Units().begin(), battlefield_->Units().end());
    for (const auto& unit : snapshot_) {
        if (unit->Move(dt)) {
            continue;
        }
        // A unit whose move has ended with Hp left is handed to its current tower as one unit;
        // without Hp it just disappears.
        if (unit->Hp() > 0.0f) {
            battlefield_->Towers().Item(unit->CurrentTowerId())->AddUnits(*unit, 1);
        }
        battlefield_->RemoveUnit(unit);
    }
    // Drops the shared references, so that removed units are not kept alive until the next pass.
    snapshot_.clear();
}

TowerUnitsSystem::TowerUnitsSystem(Data::Battlefield* battlefield) : battlefield_(battlefield) {}

TowerUnitsSystem::~TowerUnitsSystem() = default;

void TowerUnitsSystem::UpdateSystem(float /*dt*/) {}

}  // namespace BrambleSiege::Gameplay::Data
