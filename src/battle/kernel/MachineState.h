#pragma once
// State holders over an enumeration. Setting a new state runs the subclass hook, then
// StateChanged with the state as it reads after the hook. A delayed machine state also
// tracks the battle timers of its delayed switches.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/EnumNames.h"
#include "battle/kernel/Event.h"
#include "math/OrderedDictionary.h"

namespace Battle {

template <class T>
class MachineState {
public:
    MachineState() = default;
    MachineState(const MachineState&) = delete;
    MachineState& operator=(const MachineState&) = delete;
    virtual ~MachineState() = default;

    virtual T State() const { return state_; }

    virtual void SetState(T value) {
        if (value == state_) {
            return;
        }
        T previous = state_;
        state_ = value;
        OnStateChangedInternal(previous, value);
        StateChanged.Invoke(previous, State());
    }

    // Text form used in messages.
    virtual std::string ToString() const { return EnumName(State()); }

    // (previous, new)
    Event<T, T> StateChanged;

protected:
    virtual void OnStateChangedInternal(T /*previous*/, T /*current*/) {}

    T state_{};
};

template <class T>
class DelayedMachineState : public MachineState<T> {
public:
    using TimerMap = Utils::OrderedCollections::OrderedDictionary<T, std::string>;

    explicit DelayedMachineState(IServiceLocator& locator)
        : TimerService(locator.GetInstance<BattleTimerService>()), timerEntries_(4) {
        // A node with room for an id, kept by the map for its first switch, so a unit's
        // first swing mid-battle allocates nothing.
        timerEntries_.Add(T{}, std::string());
        timerEntries_.Item(T{}).reserve(kTimerIdRoom);
        timerEntries_.Remove(T{});
    }

    // The timers of pending switches call back into this object: they must not outlive it.
    ~DelayedMachineState() override {
        for (const auto& entry : timerEntries_) {
            TimerService->Kill(entry.second, false);
        }
    }

    // Delayed switches in progress: target state to the id of its timer.
    virtual TimerMap& TimerEntries() { return timerEntries_; }

    // Cancels every delayed switch in progress; the cached ids stay for later switches.
    virtual void Reset() {
        for (const auto& entry : TimerEntries()) {
            TimerService->Kill(entry.second, false);
        }
        TimerEntries().Clear();
    }

    // The unique number in the timer id of each target state ("{state}_{number}"), made
    // once and kept. A few states, so a short list with room made with the machine state.
    class TimerIdCache {
    public:
        TimerIdCache() { numbers_.reserve(4); }

        bool ContainsKey(T state) const { return Find(state) != numbers_.end(); }
        uint64_t Item(T state) const { return Find(state)->second; }

        void SetItem(T state, uint64_t number) {
            auto it = Find(state);
            if (it != numbers_.end()) {
                it->second = number;
            } else {
                numbers_.emplace_back(state, number);
            }
        }

    private:
        typename std::vector<std::pair<T, uint64_t>>::const_iterator Find(T state) const {
            return std::find_if(numbers_.begin(), numbers_.end(), [state](const auto& e) { return e.first == state; });
        }
        typename std::vector<std::pair<T, uint64_t>>::iterator Find(T state) {
            return std::find_if(numbers_.begin(), numbers_.end(), [state](const auto& e) { return e.first == state; });
        }

        std::vector<std::pair<T, uint64_t>> numbers_;
    };

    // Room in a timer id text: a state name, '_' and any counter value.
    static constexpr std::size_t kTimerIdRoom = 48;

    TimerIdCache TimerKeysCached;
    std::shared_ptr<BattleTimerService> TimerService;

private:
    TimerMap timerEntries_;
};

}  // namespace Battle
