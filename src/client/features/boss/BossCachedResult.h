#pragma once
// The boss hunt's cached answer: one shared pending result that every caller awaits, a
// keep-until time in Unix seconds of the server clock without the player's offset (0 when
// nothing is due), and the request steps that fill it from one batch of the game client.
// Each boss service holds one. Main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "client/core/Task.h"
#include "client/net/RequestManagers.h"

namespace Client::Boss {

template <class T>
class BossCachedResult {
public:
    using Failure = std::function<std::exception_ptr()>;

    // How the request steps end each way, and how long a result is kept meanwhile.
    struct RequestRules {
        int64_t KeepAfterRequest = 60;
        int64_t KeepAfterFailure = 5;
        Failure Dropped;
        Failure NoAnswer;
        // The season service also holds a dropped request's failure for the cool-down.
        bool KeepOnDropped = false;
        // Called once the batch went through without failure.
        std::function<void()> BatchSucceeded;
    };

    bool HasPending() const { return pending_.has_value(); }
    bool IsCompleted() const { return pending_ && pending_->GetTask().IsCompleted(); }
    // The pending result's task; only while one is held.
    Tasks::Task<T> PendingTask() const { return pending_->GetTask(); }

    int64_t KeepUntil() const { return keepUntil_; }
    void SetKeepUntil(int64_t keepUntil) { keepUntil_ = keepUntil; }

    // Starts a new pending result, replacing the one held.
    Tasks::TaskCompletionSource<T> Create() {
        pending_.emplace();
        return *pending_;
    }

    // The common answer rule: with nothing pending or the result already complete a new result
    // is made and settled at once, and true tells the service to announce the change;
    // otherwise the waiting result is settled.
    bool Answer(T value) {
        const bool fresh = TakeFresh();
        pending_->TrySetResult(std::move(value));
        return fresh;
    }
    bool AnswerFailure(std::exception_ptr failure) {
        const bool fresh = TakeFresh();
        pending_->TrySetException(std::move(failure));
        return fresh;
    }

    // Fails a result that has not completed; true when it did.
    bool FailPending(std::exception_ptr failure) {
        return pending_ && pending_->TrySetException(std::move(failure));
    }

    // Forgets the result. One still waiting is failed first (dropped), or cancelled when no
    // failure is given, so nobody who joined it waits for ever. True when one was held.
    bool Drop(const Failure& dropped) {
        if (!pending_) return false;
        if (!pending_->GetTask().IsCompleted()) {
            if (dropped) {
                pending_->TrySetException(dropped());
            } else {
                pending_->TrySetCanceled();
            }
        }
        pending_.reset();
        return true;
    }

    // The tick's test: a keep-until that is not negative and already past.
    bool IsDue(int64_t now) const { return keepUntil_ >= 0 && keepUntil_ < now; }

    // The request steps: the held result, or a new one filled by one batch of the request.
    // now reads the server clock again at every step.
    Tasks::Task<T> Request(Net::GameServerRequestManager& requests, Net::NetRequest request,
                           std::function<int64_t()> now, RequestRules rules) {
        if (pending_) {
            const auto held = pending_->GetTask();
            co_return co_await held;
        }
        const auto mine = Create();
        keepUntil_ = now() + rules.KeepAfterRequest;
        std::exception_ptr sendFailure;
        try {
            std::vector<Net::NetRequest> batch{std::move(request)};
            co_await requests.RequestAsync(std::move(batch));
        } catch (...) {
            sendFailure = std::current_exception();
        }
        if (sendFailure) {
            if (pending_) {
                pending_->TrySetException(sendFailure);
                keepUntil_ = now() + rules.KeepAfterFailure;
            }
            std::rethrow_exception(sendFailure);
        }
        if (rules.BatchSucceeded) rules.BatchSucceeded();
        if (!pending_ || !(pending_->GetTask() == mine.GetTask())) {
            if (rules.KeepOnDropped) keepUntil_ = now() + rules.KeepAfterFailure;
            std::rethrow_exception(rules.Dropped());
        }
        if (pending_->TrySetException(rules.NoAnswer())) keepUntil_ = now() + rules.KeepAfterFailure;
        const auto settled = pending_->GetTask();
        co_return co_await settled;
    }

private:
    bool TakeFresh() {
        const bool fresh = !pending_ || pending_->GetTask().IsCompleted();
        if (fresh) pending_.emplace();
        return fresh;
    }

    std::optional<Tasks::TaskCompletionSource<T>> pending_;
    int64_t keepUntil_ = 0;
};

}  // namespace Client::Boss
