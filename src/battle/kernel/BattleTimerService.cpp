/*
 * Runs the battle's timers in slots that pass between a free list, a pending list and an active
 * order, with two hash indices to find them by id. Registration leaves a timer pending;
 * UpdateSystem first moves pending timers into the active order, then walks it and frees those
 * that are finished or dead. Lists, indices and slots must change together, because index lookups
 * read ids and hashes from the slots. Initialize has to come before registration, which uses its
 * logger and clock. An army reset forgets the timers at once, but during an update the active
 * slots are released only after the walk.
 */
#include "battle/kernel/BattleTimerService.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "base/Exceptions.h"
#include "base/FixedText.h"
#include "base/Format.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"

namespace Battle {

using FixMath::F64;

// A bus handler holds a bare pointer to its receiver, so the subscription must not outlive this
// object. The bus is null if Initialize never ran.
BattleTimerService::~BattleTimerService() {
    if (bus_) {
        bus_->Unsubscribe<EventWarManagerResetArmy>(this, &BattleTimerService::OnArmyReset);
    }
}

std::string_view BattleTimerService::GetSystemTypeName() const {
    return Ember::TypeName<BattleTimerService>();
}

void BattleTimerService::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    log_ = locator.GetInstance<ILogger>();
    timeManager_ = locator.GetInstance<BattleTimeManager>();
    bus_->Subscribe<EventWarManagerResetArmy>(this, &BattleTimerService::OnArmyReset);
    // Timers finishing in one step: room made before the fight, not in its first steps.
    removeList_.reserve(InitialRemoveRoom);
}

// --- The id index ---

int32_t BattleTimerService::IdIndex::Find(std::string_view id, size_t hash,
                                          const std::vector<Slot*>& slots) const {
    // Also covers a table not yet allocated, where size() - 1 would wrap around. Past this point
    // the probe always ends, since Insert keeps at least half of the cells empty.
    if (size_ == 0) {
        return -1;
    }
    const size_t mask = table_.size() - 1;
    for (size_t pos = hash & mask;; pos = (pos + 1) & mask) {
        const int32_t slot = table_[pos];
        if (slot < 0) {
            return -1;
        }
        const Slot& candidate = *slots[static_cast<size_t>(slot)];
        // Comparing hashes first spares most text comparisons; the id still decides, as two ids
        // may share a hash.
        if (candidate.hash == hash && candidate.id.View() == id) {
            return slot;
        }
    }
}

// Does not look for duplicates, so callers make sure the id is absent. The table stays at most
// half full: with 64 cells the 32nd entry still fits, while the 33rd (66 > 64) doubles it to 128.
// Sizes are powers of two, which the mask arithmetic relies on.
void BattleTimerService::IdIndex::Insert(int32_t slot, size_t hash, const std::vector<Slot*>& slots) {
    if ((size_ + 1) * 2 > table_.size()) {
        Rehash(table_.empty() ? 64 : table_.size() * 2, slots);
    }
    const size_t mask = table_.size() - 1;
    size_t pos = hash & mask;
    while (table_[pos] >= 0) {
        pos = (pos + 1) & mask;
    }
    table_[pos] = slot;
    ++size_;
}

// Every entry is placed anew because its home cell depends on the mask. The hashes come from the
// slots, so a slot's hash must be set before it is indexed and stay unchanged while it is.
void BattleTimerService::IdIndex::Rehash(size_t tableSize, const std::vector<Slot*>& slots) {
    std::vector<int32_t> old = std::move(table_);
    table_.assign(tableSize, -1);
    size_ = 0;
    for (const int32_t s : old) {
        if (s >= 0) {
            Insert(s, slots[static_cast<size_t>(s)]->hash, slots);
        }
    }
}

// Picks the smallest power of two, from 64 up, that keeps the table at most half full: 100 entries
// need 200 cells, so 64 grows to 256. It never shrinks the table.
void BattleTimerService::IdIndex::Reserve(size_t entries, const std::vector<Slot*>& slots) {
    size_t tableSize = 64;
    while (tableSize < entries * 2) {
        tableSize *= 2;
    }
    if (table_.size() < tableSize) {
        Rehash(tableSize, slots);
    }
}

// Compares slot numbers, not ids, and has no exit for a missing slot: the loop ends only if the
// slot is in the table.
size_t BattleTimerService::IdIndex::FindPosition(int32_t slot, const std::vector<Slot*>& slots) const {
    const size_t mask = table_.size() - 1;
    size_t pos = slots[static_cast<size_t>(slot)]->hash & mask;
    while (table_[pos] != slot) {
        pos = (pos + 1) & mask;
    }
    return pos;
}

// Leaves no tombstones. Find stops at the first empty cell, so a plain gap would hide later
// entries of the same run. With homes 5, 5 and 6 in cells 5, 6 and 7, erasing cell 5 moves the
// second entry to 5 and the third to 6, leaving cell 7 empty.
void BattleTimerService::IdIndex::Erase(int32_t slot, const std::vector<Slot*>& slots) {
    const size_t mask = table_.size() - 1;
    size_t hole = FindPosition(slot, slots);
    table_[hole] = -1;
    --size_;
    // Shift back the entries of the run after the hole that may no longer be found.
    for (size_t pos = (hole + 1) & mask; table_[pos] >= 0; pos = (pos + 1) & mask) {
        const size_t home = slots[static_cast<size_t>(table_[pos])]->hash & mask;
        // An entry may move only if its home does not lie cyclically after the hole and up to its
        // own cell; otherwise it would land before its home and be missed. The second case handles
        // a run that wrapped past the table's end.
        const bool reachable = hole <= pos ? (home <= hole || home > pos) : (home <= hole && home > pos);
        if (reachable) {
            table_[hole] = table_[pos];
            table_[pos] = -1;
            hole = pos;
        }
    }
}

// Works in place because both slots carry the same id and therefore the same hash, so the probe
// path does not change.
void BattleTimerService::IdIndex::Replace(int32_t from, int32_t to, const std::vector<Slot*>& slots) {
    table_[FindPosition(from, slots)] = to;
}

void BattleTimerService::IdIndex::Clear() {
    std::fill(table_.begin(), table_.end(), -1);
    size_ = 0;
}

// --- Slots ---

AbstractTimerEntry& BattleTimerService::EntryOf(Slot& slot) {
    // Each timer type is handed out through its common base. A slot must hold an entry before this
    // is called, as a free one throws.
    return std::visit(
        [](auto& entry) -> AbstractTimerEntry& {
            if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, std::monostate>) {
                throw Ember::InvalidOperationException("A free timer slot was used");
            } else {
                return entry;
            }
        },
        slot.entry);
}

const AbstractTimerEntry& BattleTimerService::EntryOf(const Slot& slot) { return EntryOf(const_cast<Slot&>(slot)); }

int32_t BattleTimerService::AllocateSlot() {
    if (freeSlots_.empty()) {
        // Doubling, so a battle whose timers peak higher than before allocates once per
        // doubling, not once per timer.
        AddBlock(std::max<size_t>(slots_.size(), 64));
    }
    const int32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
}

void BattleTimerService::Reserve(size_t timers) {
    if (timers > slots_.size()) {
        AddBlock(timers - slots_.size());
    }
}

// Blocks are separate heap arrays, so growing the outer vectors never moves a slot and pointers or
// entry references stay valid.
void BattleTimerService::AddBlock(size_t count) {
    const size_t first = slots_.size();
    const size_t total = first + count;
    blocks_.push_back(std::make_unique<Slot[]>(count));
    slots_.reserve(total);
    freeSlots_.reserve(total);
    for (size_t i = 0; i < count; ++i) {
        slots_.push_back(&blocks_.back()[i]);
    }
    // The new slots go under the free ones, highest first, so they are taken lowest first
    // once the free ones are gone.
    freeSlots_.insert(freeSlots_.begin(), count, 0);
    // With 64 slots in use and 64 added, the front of the list reads 127 down to 64. Slots are
    // taken from the back, so older free ones go first, then 64, 65 and so on.
    for (size_t i = 0; i < count; ++i) {
        freeSlots_[i] = static_cast<int32_t>(total - 1 - i);
    }
    // The lists and indices of timers hold at most one entry a slot: they grow with the
    // blocks, not one timer at a time.
    activeOrder_.reserve(total);
    pendingOrder_.reserve(total);
    removeList_.reserve(std::max(total, InitialRemoveRoom));
    resetSlots_.reserve(total);
    activeIndex_.Reserve(total, slots_);
    pendingIndex_.Reserve(total, slots_);
}

// Emptying the variant destroys the callback with its captures, so this must not be called on a
// timer whose callback is running. The caller takes the slot out of the lists and indices.
void BattleTimerService::FreeSlot(int32_t slot) {
    Slot& s = *slots_[static_cast<size_t>(slot)];
    s.entry.emplace<std::monostate>();
    s.activePos = -1;
    s.removing = false;
    freeSlots_.push_back(slot);
}

// --- Registration ---

int32_t BattleTimerService::BeginRegister(std::string_view entryId) {
    // Declared outside the branch because entryId may become a view into this buffer and is read
    // until the end of the method. The first empty id becomes Default_id_1.
    Ember::FixedText<32> generated;
    if (entryId.empty()) {
        defaultCounter_ += 1;
        entryId = generated.Assign("Default_id_").AppendNumber(defaultCounter_).View();
    }
    const size_t hash = std::hash<std::string_view>{}(entryId);
    if (pendingIndex_.Find(entryId, hash, slots_) >= 0) {
        log_->LogError("Can't register add, already in list, entryId= " + std::string(entryId));
        return -1;
    }
    // A dead timer does not block its id: after Kill, the same id can be registered again at once,
    // while the old timer stays active until a later update replaces or removes it.
    const int32_t active = activeIndex_.Find(entryId, hash, slots_);
    if (active >= 0) {
        if (EntryOf(*slots_[static_cast<size_t>(active)]).IsAlive()) {
            log_->LogError("Can't register add, entry with same key is alive, entryId= " + std::string(entryId));
            return -1;
        }
        log_->LogWarning("Entry will be replaced later in frame, entryId= " + std::string(entryId));
    }
    // The slot is in no list yet; the caller must fill in its entry and then call EndRegister.
    const int32_t slot = AllocateSlot();
    Slot& s = *slots_[static_cast<size_t>(slot)];
    s.id.Assign(entryId);
    s.hash = hash;
    return slot;
}

// Needs the entry in place, since EntryOf throws on an empty slot. The timer stays pending until
// the next UpdateSystem, so one registered from a callback does not run in the same walk.
void BattleTimerService::EndRegister(int32_t slot) {
    EntryOf(*slots_[static_cast<size_t>(slot)]).Reset();
    pendingIndex_.Insert(slot, slots_[static_cast<size_t>(slot)]->hash, slots_);
    pendingOrder_.push_back(slot);
}

void BattleTimerService::RegisterEntry(F64 interval, TimerAction updateAction, int32_t repeatCount,
                                       std::string_view entryId) {
    const int32_t slot = BeginRegister(entryId);
    if (slot < 0) {
        return;
    }
    slots_[static_cast<size_t>(slot)]->entry.emplace<TimerEntryRepeated>(*timeManager_, interval,
                                                                         std::move(updateAction), repeatCount);
    EndRegister(slot);
}

void BattleTimerService::RegisterDelayed(F64 delay, TimerAction onComplete, std::string_view entryId) {
    const int32_t slot = BeginRegister(entryId);
    if (slot < 0) {
        return;
    }
    slots_[static_cast<size_t>(slot)]->entry.emplace<TimerEntryDelayed>(*timeManager_, delay, std::move(onComplete));
    EndRegister(slot);
}

void BattleTimerService::RegisterDelayed(F64 delay, TimerAction onComplete, F64 updateInterval,
                                         TimerUpdateAction onUpdate, std::string_view entryId) {
    const int32_t slot = BeginRegister(entryId);
    if (slot < 0) {
        return;
    }
    slots_[static_cast<size_t>(slot)]->entry.emplace<TimerEntryDelayed>(*timeManager_, delay, std::move(onComplete),
                                                                        updateInterval, std::move(onUpdate));
    EndRegister(slot);
}

void BattleTimerService::RegisterFinishAt(std::chrono::system_clock::time_point finishAt, TimerAction onComplete,
                                          std::string_view entryId) {
    const int32_t slot = BeginRegister(entryId);
    if (slot < 0) {
        return;
    }
    slots_[static_cast<size_t>(slot)]->entry.emplace<TimerEntryFinishAt>(*timeManager_, finishAt,
                                                                         std::move(onComplete));
    EndRegister(slot);
}

// --- Control ---

void BattleTimerService::RemovePending(int32_t slot) {
    pendingIndex_.Erase(slot, slots_);
    pendingOrder_.erase(std::find(pendingOrder_.begin(), pendingOrder_.end(), slot));
    FreeSlot(slot);
}

// An active timer is only marked dead here and keeps its slot, which lets a callback kill its own
// timer. A pending one is dropped outright unless isOnlyActive is set. Both can exist under one
// id.
void BattleTimerService::Kill(std::string_view entryId, bool isOnlyActive) {
    if (entryId.empty()) {
        return;
    }
    const size_t hash = std::hash<std::string_view>{}(entryId);
    const int32_t active = activeIndex_.Find(entryId, hash, slots_);
    if (active >= 0) {
        EntryOf(*slots_[static_cast<size_t>(active)]).Kill();
    }
    if (!isOnlyActive) {
        const int32_t pending = pendingIndex_.Find(entryId, hash, slots_);
        if (pending >= 0) {
            RemovePending(pending);
        }
    }
}

void BattleTimerService::Pause(std::string_view entryId, bool paused) {
    const int32_t active = activeIndex_.Find(entryId, std::hash<std::string_view>{}(entryId), slots_);
    if (active >= 0) {
        EntryOf(*slots_[static_cast<size_t>(active)]).SetPause(paused);
    }
}

// The active timer is asked before a pending one of the same id. An empty or unknown id gives zero
// and false.
bool BattleTimerService::TryGetRemaining(std::string_view entryId, F64& remaining) const {
    if (!entryId.empty()) {
        const size_t hash = std::hash<std::string_view>{}(entryId);
        int32_t slot = activeIndex_.Find(entryId, hash, slots_);
        if (slot < 0) {
            slot = pendingIndex_.Find(entryId, hash, slots_);
        }
        if (slot >= 0) {
            remaining = EntryOf(*slots_[static_cast<size_t>(slot)]).RemainingTime();
            return true;
        }
    }
    remaining = F64::Zero;
    return false;
}

// --- The step ---

void BattleTimerService::UpdateSystem() {
    // A re-registered id replaces its dead predecessor in place, keeping its position.
    for (const int32_t slot : pendingOrder_) {
        Slot& s = *slots_[static_cast<size_t>(slot)];
        const int32_t old = activeIndex_.Find(s.id.View(), s.hash, slots_);
        if (old >= 0) {
            Slot& o = *slots_[static_cast<size_t>(old)];
            // The position is copied before the old slot is freed, since FreeSlot resets it to -1.
            s.activePos = o.activePos;
            activeOrder_[static_cast<size_t>(s.activePos)] = slot;
            activeIndex_.Replace(old, slot, slots_);
            FreeSlot(old);
        } else {
            s.activePos = static_cast<int32_t>(activeOrder_.size());
            activeOrder_.push_back(slot);
            activeIndex_.Insert(slot, s.hash, slots_);
        }
    }
    pendingOrder_.clear();
    pendingIndex_.Clear();

    // A failing callback propagates to the step driver, but the finished and dead timers
    // found so far are still dropped, so none of them is removed later under a reused id.
    struct CompleteOnExit {
        BattleTimerService& self;
        // Runs on normal exit and on an exception alike. Slots set aside by a reset are freed only
        // here, when no callback is running any more.
        ~CompleteOnExit() {
            self.updating_ = false;
            self.resetWhileUpdating_ = false;
            for (const int32_t slot : self.resetSlots_) {
                self.FreeSlot(slot);
            }
            self.resetSlots_.clear();
            self.RemoveFinished();
        }
    } complete{*this};
    updating_ = true;

    // Callbacks may register (pending), kill or pause (flags); the active order stays as is.
    const size_t count = activeOrder_.size();
    for (size_t i = 0; i < count && !resetWhileUpdating_; ++i) {
        const int32_t slot = activeOrder_[i];
        AbstractTimerEntry& entry = EntryOf(*slots_[static_cast<size_t>(slot)]);
        // Catches timers that died before their turn, such as one killed by an earlier callback of
        // this step; it is dropped without another update.
        if (!entry.IsAlive() || entry.IsCompleted()) {
            removeList_.push_back(slot);
            continue;
        }
        if (!entry.IsPaused()) {
            entry.Update();
            // After a reset the active order is empty and this slot already waits in resetSlots_,
            // so it must not reach the remove list as well.
            if (resetWhileUpdating_) {
                break;
            }
        }
        if (!entry.IsAlive() || entry.IsCompleted()) {
            removeList_.push_back(slot);
        }
    }
}

// Compacts the active order in one pass and keeps the relative order: removing 7 from 4, 7, 9
// leaves 4, 9, with 9 now at position 1.
void BattleTimerService::RemoveFinished() {
    if (removeList_.empty()) {
        return;
    }
    for (const int32_t slot : removeList_) {
        slots_[static_cast<size_t>(slot)]->removing = true;
        activeIndex_.Erase(slot, slots_);
    }
    size_t kept = 0;
    for (const int32_t slot : activeOrder_) {
        Slot& s = *slots_[static_cast<size_t>(slot)];
        if (!s.removing) {
            s.activePos = static_cast<int32_t>(kept);
            activeOrder_[kept++] = slot;
        }
    }
    activeOrder_.resize(kept);
    // Freed last because FreeSlot clears the removing flag that the compaction reads.
    for (const int32_t slot : removeList_) {
        FreeSlot(slot);
    }
    removeList_.clear();
}

// Counts timers only; their ids and remaining times play no part.
int32_t BattleTimerService::GetSystemHashCode() {
    return static_cast<int32_t>(activeOrder_.size() + pendingOrder_.size());
}

// Keeps the blocks and the id counters, so memory is reused and generated ids go on counting.
void BattleTimerService::ClearAll() {
    for (const int32_t slot : activeOrder_) {
        FreeSlot(slot);
    }
    for (const int32_t slot : pendingOrder_) {
        FreeSlot(slot);
    }
    activeOrder_.clear();
    pendingOrder_.clear();
    activeIndex_.Clear();
    pendingIndex_.Clear();
    removeList_.clear();
}

void BattleTimerService::Dispose() {
    // During an update the timers are left alone, as clearing would destroy the callback being
    // run.
    if (!updating_) {
        ClearAll();
    }
}

void BattleTimerService::OnArmyReset(const EventWarManagerResetArmy&) {
    if (updating_) {
        // A callback of this update reset the armies: the timers are forgotten now, but
        // their slots (the running callback's among them) live until the walk ends, which
        // stops here. Timers registered after the reset stay.
        resetWhileUpdating_ = true;
        // Appending makes a second reset in the same walk harmless to the slots already set aside;
        // it only drops what became pending since the first.
        resetSlots_.insert(resetSlots_.end(), activeOrder_.begin(), activeOrder_.end());
        activeOrder_.clear();
        activeIndex_.Clear();
        for (const int32_t slot : pendingOrder_) {
            FreeSlot(slot);
        }
        pendingOrder_.clear();
        pendingIndex_.Clear();
        // These slots are in resetSlots_ too, so keeping them here would free them twice.
        removeList_.clear();
        return;
    }
    ClearAll();
}

}  // namespace Battle
