#pragma once
// Every placement of squads on the battlefield grid and in the inventory. Each change ends in
// the battlefield or the inventory notification: the current formation copy (battlefield only),
// the glory-road experience, then the change event.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class CellManager;
class CriteriaAcquireTroops;
class FormationService;
class GloryRoadService;
class MergeService;
class SquadsManager;
template <class T>
class EventManyCriteriaProcessor;

class PlayerSquadsManager : public Core::ServiceLocation::IServiceLocation {
public:
    using SquadPtr = std::shared_ptr<Army::SquadData>;
    using SquadList = SaveData::PlayerSquadsSaveData::SquadList;

    static constexpr int32_t BattlefieldCellsCount = 49;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Places a new squad (AddSquadWithLogic), updates the glory road and reports the squad as
    // gained, to the troop criteria first and then on the bus.
    virtual void AddNewSquad(const SquadPtr& squad, int32_t priorityCell, bool allowMerge);
    // The priority cell, the squad's own cell, a merge into the squad standing there (when
    // allowed), the first free cell, else the inventory. The cell used, or -1 for the inventory.
    int32_t AddSquadWithLogic(const SquadPtr& squad, int32_t priorityCell, bool allowMerge);

    bool IsCellFree(int32_t cell);
    SquadPtr GetSquadInCell(int32_t cell) const;
    // The lowest free cell, or -1.
    int32_t GetFirstFreeCell();
    bool IsFreeCellAvailable();

    // Appends the squad at the cell, which is not tested.
    void AddToBattlefield(const SquadPtr& squad, int32_t cell, bool notify);
    void AddToBattlefield(const SquadList& squads);
    void RemoveFromBattlefield(const SquadPtr& squad, bool notify);
    void AddToInventory(const SquadPtr& squad);
    void RemoveFromInventory(const SquadPtr& squad);
    void RemoveFromInventory(const SquadList& squads);
    // Moves the inventory squad onto the first free cell, if any; reports the move either way.
    void AddSquadToFirstFreeCell(const SquadPtr& squad);
    // A closed cell: nothing; an empty one: move; an equal squad: merge into it; else swap.
    void TryMoveBattlefieldSquad(const SquadPtr& squad, int32_t toCell);
    bool TryMoveToEmptyCell(const SquadPtr& squad, const SquadPtr& cellSquad, int32_t toCell);
    void SwapBattlefieldSquads(const SquadPtr& squad1, const SquadPtr& squad2);
    // The squad is consumed by the one in the cell, which gains a level.
    bool TryMergeBattlefieldSquads(const SquadPtr& squad, const SquadPtr& cellSquad);
    void TryMergeInventorySquads(const SquadPtr& baseSquad, const SquadPtr& mergedSquad);
    void DeleteFromBattlefield(const SquadList& squads);
    void DeleteFromInventory(const SquadList& squads);
    // Every battlefield squad to the end of the inventory, in list order, keeping its cell.
    void WithdrawAll();
    void ReplaceInventory(const SquadList& squads);
    virtual void ReplaceBattlefield(const SquadList& squads);

    // InvalidOperationException when no squad of that list has the id.
    SquadPtr FindInInventory(int32_t id) const;
    SquadPtr FindInBattlefield(int32_t id) const;
    // The inventory first, then the battlefield; "Not found: {0}" when neither has it.
    SquadPtr FindEverywhere(int32_t id) const;

    void NotifyInventoryChanged();
    void NotifyBattlefieldChanged();

    const SquadList& InventorySquads() const { return saveData_->InventorySquads; }
    const SquadList& BattlefieldSquads() const { return saveData_->BattlefieldSquads; }

private:
    void NotifyInventory();

    SaveData::PlayerSquadsSaveData* saveData_ = nullptr;
    // The locator owns these; several of them ask this manager in turn.
    SquadsManager* squadsManager_ = nullptr;
    CellManager* cellManager_ = nullptr;
    MergeService* mergeService_ = nullptr;
    EventManyCriteriaProcessor<CriteriaAcquireTroops>* acquireTroops_ = nullptr;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::optional<Core::ServiceLocation::LazyService<GloryRoadService>> gloryRoad_;
    std::optional<Core::ServiceLocation::LazyService<FormationService>> formations_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::PlayerSquadsManager, "Meta.Managers.PlayerSquadsManager")
