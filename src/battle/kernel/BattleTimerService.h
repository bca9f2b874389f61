#pragma once
// Deterministic timers on battle time, keyed by string ids. The service is the second
// system of the step, so every timer of a step fires, in activation order, before the
// player commands and the unit actions of that step. Timers live in reused slots with
// callbacks that keep their captures inline, so a battle in its steady state registers
// and fires timers without a heap allocation.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/kernel/IBaseSystem.h"
#include "battle/kernel/TimerEntries.h"
#include "math/F64.h"

namespace Battle {

class BattleTimeManager;
class IBattleServiceBus;
class EventWarManagerResetArmy;

class BattleTimerService final : public IBaseSystem {
public:
    static inline const FixMath::F64 Second = FixMath::F64::One;

    BattleTimerService() = default;
    ~BattleTimerService() override;

    // A repeating timer; repeatCount below 1 repeats until killed.
    void RegisterEntry(FixMath::F64 interval, TimerAction updateAction, int32_t repeatCount,
                       std::string_view entryId = {});
    void RegisterDelayed(FixMath::F64 delay, TimerAction onComplete, std::string_view entryId = {});
    void RegisterDelayed(FixMath::F64 delay, TimerAction onComplete, FixMath::F64 updateInterval,
                         TimerUpdateAction onUpdate, std::string_view entryId = {});
    void RegisterFinishAt(std::chrono::system_clock::time_point finishAt, TimerAction onComplete,
                          std::string_view entryId = {});

    // Makes room for this many timers at once, so that a battle whose timers stay within it
    // allocates nothing for them mid-fight.
    void Reserve(size_t timers);

    void Kill(std::string_view entryId, bool isOnlyActive = false);
    void Pause(std::string_view entryId, bool paused);
    bool TryGetRemaining(std::string_view entryId, FixMath::F64& remaining) const;

    void Initialize(IServiceLocator& locator) override;
    void UpdateSystem() override;
    int32_t GetSystemHashCode() override;
    // Drops every timer: a callback may own what owns this service, and the battle ends here.
    void Dispose() override;
    std::string_view GetSystemTypeName() const override;

    void OnArmyReset(const EventWarManagerResetArmy& event);

    // A text unique among the ids of this battle's timers, for callers that build ids of
    // their own ("{state}_{unique}"). A counter, so runs stay reproducible.
    std::string NewUniqueIdText() { return std::to_string(NewUniqueId()); }
    // The same counter as a number, for callers that write the text themselves.
    uint64_t NewUniqueId() { return ++uniqueCounter_; }

private:
    using Entry = std::variant<std::monostate, TimerEntryDelayed, TimerEntryRepeated, TimerEntryFinishAt>;

    // One timer with its id. Slots are reused once their timer is gone, id text and all,
    // so the steady state allocates nothing; they never move, since a callback may
    // register timers while its own timer runs.
    // A timer's id, in place up to InlineRoom characters ("{state}_{unique}" ids fit), so a
    // slot taken for the first time allocates nothing; only a longer id goes to the heap.
    class SlotId {
    public:
        static constexpr size_t InlineRoom = 56;
        void Assign(std::string_view text) {
            isLong_ = text.size() > InlineRoom;
            if (isLong_) {
                long_.assign(text);
            } else {
                text.copy(inline_, text.size());
                size_ = text.size();
            }
        }
        std::string_view View() const { return isLong_ ? std::string_view(long_) : std::string_view(inline_, size_); }

    private:
        char inline_[InlineRoom] = {};
        size_t size_ = 0;
        bool isLong_ = false;
        std::string long_;
    };

    struct Slot {
        SlotId id;
        size_t hash = 0;
        Entry entry;
        // Place in the active order; -1 while pending or free.
        int32_t activePos = -1;
        bool removing = false;
    };

    // Slot numbers by id: open addressing with linear probing, the ids read from the slots.
    class IdIndex {
    public:
        int32_t Find(std::string_view id, size_t hash, const std::vector<Slot*>& slots) const;
        void Insert(int32_t slot, size_t hash, const std::vector<Slot*>& slots);
        // Removes the given slot's entry; the slot must be in the index.
        void Erase(int32_t slot, const std::vector<Slot*>& slots);
        // Points the entry of one slot at another of the same id.
        void Replace(int32_t from, int32_t to, const std::vector<Slot*>& slots);
        // Makes room for this many ids, so that inserting up to them allocates nothing.
        void Reserve(size_t entries, const std::vector<Slot*>& slots);
        void Clear();

    private:
        size_t FindPosition(int32_t slot, const std::vector<Slot*>& slots) const;
        void Rehash(size_t tableSize, const std::vector<Slot*>& slots);
        std::vector<int32_t> table_;
        size_t size_ = 0;
    };

    static AbstractTimerEntry& EntryOf(Slot& slot);
    static const AbstractTimerEntry& EntryOf(const Slot& slot);

    // The slot a new timer goes into, its id set (generated when empty); -1 when the id is
    // refused (already pending, or alive among the active timers).
    int32_t BeginRegister(std::string_view entryId);
    void EndRegister(int32_t slot);
    int32_t AllocateSlot();
    // A block of count new slots, with the lists and indices grown to match.
    void AddBlock(size_t count);
    void FreeSlot(int32_t slot);
    void RemovePending(int32_t slot);
    void RemoveFinished();
    void ClearAll();

    // Slots come in blocks that double the count, so a battle whose timers peak higher
    // than before allocates once per doubling, not once per timer.
    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::vector<Slot*> slots_;
    std::vector<int32_t> freeSlots_;
    std::vector<int32_t> activeOrder_;
    std::vector<int32_t> pendingOrder_;
    IdIndex activeIndex_;
    IdIndex pendingIndex_;
    static constexpr size_t InitialRemoveRoom = 256;
    std::vector<int32_t> removeList_;
    // Slots of the timers an army reset forgot during the update that is running.
    std::vector<int32_t> resetSlots_;
    bool updating_ = false;
    bool resetWhileUpdating_ = false;
    int32_t defaultCounter_ = 0;
    uint64_t uniqueCounter_ = 0;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<ILogger> log_;
    std::shared_ptr<BattleTimeManager> timeManager_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleTimerService, "Battle.BattleTimerService")
