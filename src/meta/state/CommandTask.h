#pragma once
// The result of running a command: completed, failed with an exception, or not yet complete.
// Meta code is engine-free and synchronous, so this is a plain value, not a coroutine; a host
// that waits for a processor which completes later keeps its own way of resuming.

#include <exception>
#include <utility>

namespace Meta::CommandProcessor {

class CommandTask {
public:
    static CommandTask Completed() { return CommandTask(State::Completed, nullptr); }
    static CommandTask Failed(std::exception_ptr error) {
        return CommandTask(State::Faulted, std::move(error));
    }
    static CommandTask Pending() { return CommandTask(State::Pending, nullptr); }

    bool IsCompleted() const { return state_ != State::Pending; }
    bool IsFaulted() const { return state_ == State::Faulted; }
    bool IsCompletedSuccessfully() const { return state_ == State::Completed; }
    const std::exception_ptr& Exception() const { return error_; }

    // Throws the failure of a faulted task; nothing for the others.
    void ThrowIfFaulted() const {
        if (state_ == State::Faulted) {
            std::rethrow_exception(error_);
        }
    }

private:
    enum class State { Pending, Completed, Faulted };

    CommandTask(State state, std::exception_ptr error) : state_(state), error_(std::move(error)) {}

    State state_;
    std::exception_ptr error_;
};

}  // namespace Meta::CommandProcessor
