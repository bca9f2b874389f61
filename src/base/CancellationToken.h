#pragma once
// Cooperative cancellation: a source cancels once, every token taken from it sees that from
// any thread. A default token is never cancelled.

#include <atomic>
#include <memory>

#include "base/Exceptions.h"

namespace Ember {

class CancellationToken {
public:
    CancellationToken() = default;

    // The token that nothing cancels.
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->load(std::memory_order_acquire); }
    bool CanBeCanceled() const { return state_ != nullptr; }

    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceledException();
        }
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> state) : state_(std::move(state)) {}

    std::shared_ptr<const std::atomic<bool>> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() = default;

    // Idempotent.
    void Cancel() { state_->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return state_->load(std::memory_order_acquire); }
    CancellationToken Token() const { return CancellationToken(state_); }

private:
    std::shared_ptr<std::atomic<bool>> state_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Ember
