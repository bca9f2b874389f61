#pragma once
// State holders over an enumeration. Setting a new state runs the subclass hook, then
// StateChanged with the state as it reads after the hook. A delayed machine state also
// tracks the battle timers of its delayed switches.

#include <memory>
#include <string>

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
        : TimerService(locator.GetInstance<BattleTimerService>()) {}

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

    // The timer id of each target state, made once and kept.
    TimerMap TimerKeysCached;
    std::shared_ptr<BattleTimerService> TimerService;

private:
    TimerMap timerEntries_;
};

}  // namespace Battle
