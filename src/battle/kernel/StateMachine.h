#pragma once
// Transition logic shared by every machine state of one kind: handlers per target state,
// optionally restricted to one previous state, and switches whose handlers run when a
// battle timer expires.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/FixedText.h"
#include "base/Format.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/EnumNames.h"
#include "battle/kernel/MachineState.h"
#include "math/F64.h"
#include "math/OrderedDictionary.h"

namespace Battle {

template <class T, class U>
struct StateChangeHandler {
    using Function = std::function<void(U& machineState, T previous, T current)>;

    StateChangeHandler(T prev, Function handler) : Prev(prev), Handler(std::move(handler)) {}
    explicit StateChangeHandler(Function handler) : Handler(std::move(handler)) {}

    std::optional<T> Prev;
    Function Handler;
};

template <class T, class U>
class StateMachine : public IServiceLocation {
public:
    using HandlerList = std::vector<StateChangeHandler<T, U>>;
    using HandlerMap = Utils::OrderedCollections::OrderedDictionary<T, HandlerList>;

    void Initialize(IServiceLocator& /*locator*/) override {}

    // Target state to the handlers run on entering it.
    virtual const HandlerMap& Handlers() const = 0;

    void ChangeState(U& machineState, T newState) {
        if (newState == machineState.State()) {
            return;
        }
        T previous = machineState.State();
        machineState.SetState(newState);
        CallHandlers(machineState, previous, newState);
    }

    // A handler failure leaves the walk and reaches the caller.
    void CallHandlers(U& machineState, T previous, T newState) {
        const auto& handlers = Handlers();
        if (!handlers.ContainsKey(newState)) {
            return;
        }
        for (const auto& handler : handlers.Item(newState)) {
            if (handler.Prev && *handler.Prev != previous) {
                continue;
            }
            handler.Handler(machineState, previous, newState);
        }
    }
};

template <class T, class U>
class DelayedSwitchStateMachine : public StateMachine<T, U> {
public:
    void Initialize(IServiceLocator& locator) override {
        StateMachine<T, U>::Initialize(locator);
        timerService_ = locator.GetInstance<BattleTimerService>();
        log_ = locator.GetInstance<ILogger>();
    }

    // Sets the state now; the handlers of newState run when the delay has passed on
    // battle time, with the state that was current at the request. Returns the timer id,
    // the text in the machine state's timer entry.
    const std::string& SetStateAndCallHandlersAfterDelay(U& machineState, T newState, FixMath::F64 delay) {
        T previous = machineState.State();
        machineState.SetState(newState);

        // The cached id is reused, except while newState's own completion handlers run:
        // the finishing timer still holds that id, so a re-request takes a fresh one. The
        // text is written into the timer entry, whose text keeps its room, so a switch
        // allocates nothing once warm.
        auto& cached = machineState.TimerKeysCached;
        if (IsCompleting(machineState, newState) || !cached.ContainsKey(newState)) {
            cached.SetItem(newState, timerService_->NewUniqueId());
        }
        if (machineState.TimerEntries().ContainsKey(newState)) {
            throw Ember::InvalidOperationException(Ember::Format(
                "Duplicate change state register {0}, state = [{1}]", EnumName(newState), machineState.ToString()));
        }
        const std::string& id = AddId(machineState.TimerEntries(), newState, cached.Item(newState));
        U* target = &machineState;
        timerService_->RegisterDelayed(
            delay, [this, target, previous, newState] { OnTimerComplete(*target, previous, newState); }, id);
        return id;
    }

    // Handler failures are logged and swallowed, so the timer walk and the step go on.
    void OnTimerComplete(U& machineState, T previous, T newState) {
        machineState.TimerEntries().Remove(newState);
        completing_.emplace_back(&machineState, newState);
        try {
            this->CallHandlers(machineState, previous, newState);
        } catch (const std::exception& e) {
            LogHandlerError(machineState, previous, newState, e.what());
        } catch (...) {
            LogHandlerError(machineState, previous, newState, "unknown exception");
        }
        completing_.pop_back();
    }

protected:
    std::shared_ptr<BattleTimerService> timerService_;
    std::shared_ptr<ILogger> log_;

private:
    // Adds the entry of state with the text "{state}_{number}", written into text that has
    // room for any such id.
    static const std::string& AddId(typename U::TimerMap& map, T state, uint64_t number) {
        map.Add(state, std::string());
        std::string& text = map.Item(state);
        if (text.capacity() < U::kTimerIdRoom) {
            text.reserve(U::kTimerIdRoom);
        }
        Ember::FixedText<U::kTimerIdRoom> id;
        text.assign(id.Assign(EnumName(state)).Append("_").AppendNumber(number).View());
        return text;
    }

    bool IsCompleting(const U& machineState, T state) const {
        for (const auto& [ms, s] : completing_) {
            if (ms == &machineState && s == state) {
                return true;
            }
        }
        return false;
    }

    void LogHandlerError(const U& machineState, T previous, T newState, const std::string& error) {
        log_->LogError(Ember::Format("Error when calling handlers '{0}' -> '{1}' for [{2}]: {3}", EnumName(previous),
                                     EnumName(newState), machineState.ToString(), error));
    }

    // (machine state, state) pairs whose completion handlers are running, innermost last.
    std::vector<std::pair<const U*, T>> completing_;
};

}  // namespace Battle
