/*
 * Owns the changes to the player's battlefield and inventory squad lists: adding, moving,
 * swapping, merging, deleting and replacing. Both lists live in PlayerSquadsSaveData, and a
 * squad's cell is stored only in its own FieldPosition. Appends go through CheckAppend, which
 * keeps ids unique within a list, and changes end in a notification that updates experience and
 * publishes an event. Operations made of several battlefield edits pass notify as false and notify
 * once when the lists are consistent again. For merges this class removes the consumed squad and
 * MergeService raises the survivor.
 */
#include "meta/army/PlayerSquadsManager.h"

#include <algorithm>
#include <unordered_set>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "meta/army/CellManager.h"
#include "meta/army/EventSquadGained.h"
#include "meta/army/FormationService.h"
#include "meta/army/MergeService.h"
#include "meta/army/SquadEvents.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ISaveDataProvider.h"
#include "services/IBusPublisher.h"

namespace Meta::Managers {

namespace {

using SquadList = PlayerSquadsManager::SquadList;
using SquadPtr = PlayerSquadsManager::SquadPtr;

// Reads the id through each pointer, so the lists must hold no null entry; CheckAppend keeps nulls
// out.
bool HasId(const SquadList& list, int32_t id) {
    return std::any_of(list.begin(), list.end(), [id](const SquadPtr& s) { return s->Id == id; });
}

// Fails before any change when an appended squad's id is already in the list, or twice among
// the appended ones.
void CheckAppend(const SquadList& list, const SquadList& added) {
    // Catches repeats among the added squads, which HasId cannot see because nothing has been
    // appended yet. With 1 and 2 in the list, adding 2 fails on HasId and adding 3 twice fails on
    // the second insert.
    std::unordered_set<int32_t> ids;
    for (const auto& squad : added) {
        if (squad == nullptr) {
            throw Ember::ArgumentNullException("squad");
        }
        if (HasId(list, squad->Id) || !ids.insert(squad->Id).second) {
            throw Ember::GameLogicMetaException(Ember::Format("Duplicated squad: {0}", squad->Id));
        }
    }
}

void Append(SquadList& list, const SquadPtr& squad) {
    CheckAppend(list, {squad});
    list.push_back(squad);
}

// The first entry equal by value.
void RemoveFirstEqual(SquadList& list, const Army::SquadData& squad) {
    const auto at = std::find_if(list.begin(), list.end(), [&squad](const SquadPtr& s) { return *s == squad; });
    // A squad that is not in the list is no error; the list stays as it was.
    if (at != list.end()) {
        list.erase(at);
    }
}

SquadPtr FindById(const SquadList& list, int32_t id) {
    const auto at = std::find_if(list.begin(), list.end(), [id](const SquadPtr& s) { return s->Id == id; });
    return at == list.end() ? nullptr : *at;
}

}  // namespace

void PlayerSquadsManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ =
        &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::PlayerSquadsSaveData>();
    squadsManager_ = Detail::Require<SquadsManager>(serviceLocator).get();
    cellManager_ = Detail::Require<CellManager>(serviceLocator).get();
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    acquireTroops_ = Detail::Require<EventManyCriteriaProcessor<CriteriaAcquireTroops>>(serviceLocator).get();
    gloryRoad_.emplace(serviceLocator);
    formations_.emplace(serviceLocator);
    mergeService_ = Detail::Require<MergeService>(serviceLocator).get();
}

// The event carries the cell the squad ended in: after a merge the cell of the surviving squad,
// and -1 for the inventory.
void PlayerSquadsManager::AddNewSquad(const SquadPtr& squad, int32_t priorityCell, bool allowMerge) {
    const int32_t result = AddSquadWithLogic(squad, priorityCell, allowMerge);
    gloryRoad_->Instance()->UpdateExperience();
    const EventSquadGained gained(squad, result);
    acquireTroops_->ProcessEvent(gained);
    bus_->Publish(gained);
}

// Tries the priority cell, the squad's own cell, a merge with the squad standing there, the lowest
// free cell and last the inventory. A level 2 squad whose own cell 4 holds its match raises that
// one to level 3 and returns 4; with allowMerge false it goes on to the first free cell instead.
int32_t PlayerSquadsManager::AddSquadWithLogic(const SquadPtr& squad, int32_t priorityCell, bool allowMerge) {
    if (priorityCell >= 0 && IsCellFree(priorityCell)) {
        AddToBattlefield(squad, priorityCell, true);
        return priorityCell;
    }
    const int32_t ownCell = squad->FieldPosition;
    if (IsCellFree(ownCell)) {
        AddToBattlefield(squad, ownCell, true);
        return ownCell;
    }
    // Null when the own cell is empty but not available; TryMergeBattlefieldSquads then returns
    // false.
    const SquadPtr cellSquad = GetSquadInCell(ownCell);
    if (allowMerge && TryMergeBattlefieldSquads(squad, cellSquad)) {
        return cellSquad->FieldPosition;
    }
    const int32_t freeCell = GetFirstFreeCell();
    if (freeCell >= 0) {
        AddToBattlefield(squad, freeCell, true);
        return freeCell;
    }
    AddToInventory(squad);
    return -1;
}

bool PlayerSquadsManager::IsCellFree(int32_t cell) {
    return cellManager_->IsCellAvailable(cell) && GetSquadInCell(cell) == nullptr;
}

// Searches by FieldPosition, as there is no separate map of cells. If two squads briefly share a
// cell, the one earlier in the list is returned.
PlayerSquadsManager::SquadPtr PlayerSquadsManager::GetSquadInCell(int32_t cell) const {
    const SquadList& battlefield = saveData_->BattlefieldSquads;
    const auto at = std::find_if(battlefield.begin(), battlefield.end(),
                                 [cell](const SquadPtr& s) { return s->FieldPosition == cell; });
    return at == battlefield.end() ? nullptr : *at;
}

int32_t PlayerSquadsManager::GetFirstFreeCell() {
    for (int32_t cell = 0; cell < BattlefieldCellsCount; ++cell) {
        if (IsCellFree(cell)) {
            return cell;
        }
    }
    return -1;
}

bool PlayerSquadsManager::IsFreeCellAvailable() {
    return GetFirstFreeCell() >= 0;
}

void PlayerSquadsManager::AddToBattlefield(const SquadPtr& squad, int32_t cell, bool notify) {
    // Checked before FieldPosition is written, so a refused squad keeps its old position. Whether
    // the cell is free is not checked here; callers look first.
    CheckAppend(saveData_->BattlefieldSquads, {squad});
    squad->FieldPosition = cell;
    saveData_->BattlefieldSquads.push_back(squad);
    if (notify) {
        NotifyBattlefieldChanged();
    }
}

// Each squad keeps the FieldPosition it arrives with, and the whole group causes one notification.
void PlayerSquadsManager::AddToBattlefield(const SquadList& squads) {
    CheckAppend(saveData_->BattlefieldSquads, squads);
    saveData_->BattlefieldSquads.insert(saveData_->BattlefieldSquads.end(), squads.begin(), squads.end());
    NotifyBattlefieldChanged();
}

void PlayerSquadsManager::RemoveFromBattlefield(const SquadPtr& squad, bool notify) {
    RemoveFirstEqual(saveData_->BattlefieldSquads, *squad);
    if (notify) {
        NotifyBattlefieldChanged();
    }
}

void PlayerSquadsManager::AddToInventory(const SquadPtr& squad) {
    Append(saveData_->InventorySquads, squad);
    NotifyInventory();
}

void PlayerSquadsManager::RemoveFromInventory(const SquadPtr& squad) {
    RemoveFirstEqual(saveData_->InventorySquads, *squad);
    NotifyInventory();
}

void PlayerSquadsManager::RemoveFromInventory(const SquadList& squads) {
    for (const auto& squad : squads) {
        RemoveFirstEqual(saveData_->InventorySquads, *squad);
    }
    NotifyInventory();
}

void PlayerSquadsManager::AddSquadToFirstFreeCell(const SquadPtr& squad) {
    for (int32_t cell = 0; cell < BattlefieldCellsCount; ++cell) {
        if (IsCellFree(cell)) {
            // The battlefield comes first: if its list already holds the id, the add throws and
            // the squad is still in the inventory.
            AddToBattlefield(squad, cell, true);
            RemoveFromInventory(squad);
            break;
        }
    }
    bus_->Publish(EventSquadMovedToBattlefield(squad));
}

// An empty target cell means a move, a matching squad a merge, and anything else a swap. A squad
// dropped on its own cell is its own target: CanMerge refuses it as the same object, and the swap
// puts it back where it was.
void PlayerSquadsManager::TryMoveBattlefieldSquad(const SquadPtr& squad, int32_t toCell) {
    if (!cellManager_->IsCellAvailable(toCell)) {
        return;
    }
    const SquadPtr target = GetSquadInCell(toCell);
    if (TryMoveToEmptyCell(squad, target, toCell)) {
        return;
    }
    if (!TryMergeBattlefieldSquads(squad, target)) {
        SwapBattlefieldSquads(squad, target);
    }
}

bool PlayerSquadsManager::TryMoveToEmptyCell(const SquadPtr& squad, const SquadPtr& cellSquad, int32_t toCell) {
    if (cellSquad != nullptr) {
        return false;
    }
    // Removed before it is added again, because CheckAppend would refuse an id that is still in
    // the list.
    RemoveFromBattlefield(squad, false);
    AddToBattlefield(squad, toCell, false);
    NotifyBattlefieldChanged();
    return true;
}

void PlayerSquadsManager::SwapBattlefieldSquads(const SquadPtr& squad1, const SquadPtr& squad2) {
    // Both cells are read up front, since AddToBattlefield overwrites FieldPosition. With squads
    // in cells 2 and 5, the first goes to 5 while the second still stands there, then the second
    // goes to 2; notifying before that would show both in one cell.
    const int32_t cell1 = squad1->FieldPosition;
    const int32_t cell2 = squad2->FieldPosition;
    RemoveFromBattlefield(squad1, false);
    AddToBattlefield(squad1, cell2, false);
    RemoveFromBattlefield(squad2, false);
    AddToBattlefield(squad2, cell1, false);
    NotifyBattlefieldChanged();
}

// The squad already in the cell survives and keeps its place; the moved one is consumed. Null on
// either side counts as no merge, which AddSquadWithLogic relies on.
bool PlayerSquadsManager::TryMergeBattlefieldSquads(const SquadPtr& squad, const SquadPtr& cellSquad) {
    if (squad == nullptr || cellSquad == nullptr || !mergeService_->CanMerge(cellSquad, squad)) {
        return false;
    }
    // Taken off the battlefield before UpgradeSquad, which expects the consumed squad to be out of
    // its list already.
    RemoveFromBattlefield(squad, true);
    mergeService_->UpgradeSquad(cellSquad, squad, true);
    bus_->Publish(EventMergeSuccess::Instance());
    return true;
}

// baseSquad survives. Both pointers must be set, as CanMerge reads through them.
void PlayerSquadsManager::TryMergeInventorySquads(const SquadPtr& baseSquad, const SquadPtr& mergedSquad) {
    if (!mergeService_->CanMerge(baseSquad, mergedSquad)) {
        return;
    }
    RemoveFromInventory(mergedSquad);
    mergeService_->UpgradeSquad(baseSquad, mergedSquad, true);
    bus_->Publish(EventMergeSuccess::Instance());
}

// Unlike RemoveFromBattlefield, this also tells the formations that the squads are gone for good.
// They hear it before the notification makes them update the current formation.
void PlayerSquadsManager::DeleteFromBattlefield(const SquadList& squads) {
    for (const auto& squad : squads) {
        RemoveFirstEqual(saveData_->BattlefieldSquads, *squad);
    }
    formations_->Instance()->HandleSquadsDeleted(squads);
    NotifyBattlefieldChanged();
}

void PlayerSquadsManager::DeleteFromInventory(const SquadList& squads) {
    for (const auto& squad : squads) {
        RemoveFirstEqual(saveData_->InventorySquads, *squad);
    }
    formations_->Instance()->HandleSquadsDeleted(squads);
    NotifyInventory();
}

void PlayerSquadsManager::WithdrawAll() {
    // A copy, because the loop below erases from the list it was taken from.
    const SquadList withdrawn = saveData_->BattlefieldSquads;
    // Runs before anything is removed, so an id already in the inventory fails with both lists
    // unchanged.
    CheckAppend(saveData_->InventorySquads, withdrawn);
    for (const auto& squad : withdrawn) {
        RemoveFirstEqual(saveData_->BattlefieldSquads, *squad);
    }
    saveData_->InventorySquads.insert(saveData_->InventorySquads.end(), withdrawn.begin(), withdrawn.end());
    NotifyBattlefieldChanged();
    NotifyInventory();
}

void PlayerSquadsManager::ReplaceInventory(const SquadList& squads) {
    // Compared with an empty list, so only repeats within the new list fail; squads that were in
    // the old inventory may return. MergeAll depends on this, as it hands back the squads that are
    // left.
    CheckAppend({}, squads);
    saveData_->InventorySquads = squads;
    NotifyInventory();
}

void PlayerSquadsManager::ReplaceBattlefield(const SquadList& squads) {
    CheckAppend({}, squads);
    saveData_->BattlefieldSquads = squads;
    NotifyBattlefieldChanged();
}

PlayerSquadsManager::SquadPtr PlayerSquadsManager::FindInInventory(int32_t id) const {
    SquadPtr squad = FindById(saveData_->InventorySquads, id);
    if (squad == nullptr) {
        throw Ember::InvalidOperationException("No inventory squad has this id");
    }
    return squad;
}

PlayerSquadsManager::SquadPtr PlayerSquadsManager::FindInBattlefield(int32_t id) const {
    SquadPtr squad = FindById(saveData_->BattlefieldSquads, id);
    if (squad == nullptr) {
        throw Ember::InvalidOperationException("No battlefield squad has this id");
    }
    return squad;
}

// The inventory is searched first, so its squad wins if both lists hold the id. As in the two
// lookups above, a missing id throws instead of giving null.
PlayerSquadsManager::SquadPtr PlayerSquadsManager::FindEverywhere(int32_t id) const {
    SquadPtr squad = FindById(saveData_->InventorySquads, id);
    if (squad == nullptr) {
        squad = FindById(saveData_->BattlefieldSquads, id);
    }
    if (squad == nullptr) {
        throw Ember::InvalidOperationException(Ember::Format("Not found: {0}", id));
    }
    return squad;
}

// Updates experience only and publishes nothing, in contrast to NotifyInventory below.
void PlayerSquadsManager::NotifyInventoryChanged() {
    gloryRoad_->Instance()->UpdateExperience();
}

// Formations and experience are updated before the event goes out, so that subscribers find them
// current.
void PlayerSquadsManager::NotifyBattlefieldChanged() {
    formations_->Instance()->UpdateCurrentFormation();
    gloryRoad_->Instance()->UpdateExperience();
    bus_->Publish(EventSquadsChangedBattlefield::Instance());
}

// Leaves the current formation alone, which only battlefield changes update.
void PlayerSquadsManager::NotifyInventory() {
    gloryRoad_->Instance()->UpdateExperience();
    bus_->Publish(EventSquadsChangedInventory::Instance());
}

}  // namespace Meta::Managers
