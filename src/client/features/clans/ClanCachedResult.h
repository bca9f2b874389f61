#pragma once
// One shared answer of a clan request, as the reading clan services keep it: a pending result
// that every caller awaits, and its deadline in whole Unix seconds of the server clock
// without the player's own offset. A service holds one per key. Main thread only.

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "client/core/CloudTimeManager.h"
#include "client/core/Task.h"
#include "client/net/ClanServerRequestManager.h"

namespace Client {

template <class T>
class ClanCachedResult {
public:
    // How long a failure is held, in every service.
    static constexpr int64_t CacheCooldown = 5;
    // The deadline of an answer that never expires by time.
    static constexpr int64_t Forever = std::numeric_limits<int64_t>::max();

    using FailureFactory = std::exception_ptr (*)();

    bool HasResult() const { return result_.has_value(); }
    int64_t CacheTill() const { return cacheTill_; }
    void SetCacheTill(int64_t cacheTill) { cacheTill_ = cacheTill; }

    // Awaits the held result, or sends request as a batch of one and awaits what its answer
    // settled. noAnswer fails a result the reply left unsettled; dropped is the failure when
    // the result went while the batch ran.
    Tasks::Task<T> Request(Net::ClanServerRequestManager& requestManager, Net::NetRequest request,
                           const CloudTimeManager& clock, int64_t reserveCooldown, FailureFactory noAnswer,
                           FailureFactory dropped) {
        if (result_) {
            const auto held = result_->GetTask();
            co_return co_await held;
        }
        result_.emplace();
        cacheTill_ = clock.NotRewoundTimestamp() + reserveCooldown;
        std::exception_ptr failure;
        try {
            std::vector<Net::NetRequest> requests{std::move(request)};
            co_await requestManager.RequestAsync(std::move(requests));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            FailPending(failure, clock.NotRewoundTimestamp());
            std::rethrow_exception(failure);
        }
        if (!result_) {
            cacheTill_ = clock.NotRewoundTimestamp() + CacheCooldown;
            std::rethrow_exception(dropped());
        }
        FailPending(noAnswer(), clock.NotRewoundTimestamp());
        const auto settled = result_->GetTask();
        co_return co_await settled;
    }

    // An answer from the bus settles the pending result; with none pending it becomes the new
    // held result, and true tells the service to announce it.
    bool Answer(T value, int64_t cacheTill) {
        cacheTill_ = cacheTill;
        if (result_ && !result_->GetTask().IsCompleted()) {
            result_->SetResult(std::move(value));
            return false;
        }
        result_.emplace();
        result_->SetResult(std::move(value));
        return true;
    }

    // Settles a still unsettled result with the failure, held for the cool-down.
    void FailPending(std::exception_ptr failure, int64_t now) {
        if (result_ && result_->TrySetException(std::move(failure))) cacheTill_ = now + CacheCooldown;
    }

    // Forgets the result; an unsettled one is failed first, so no caller waits for ever. True
    // when a result was held.
    bool Drop(FailureFactory dropped) {
        if (!result_) return false;
        if (!result_->GetTask().IsCompleted()) result_->TrySetException(dropped());
        result_.reset();
        return true;
    }

    // A deadline that is not negative and already past drops the result; true when one went.
    bool Tick(int64_t now, FailureFactory dropped) {
        if (cacheTill_ < 0 || cacheTill_ >= now) return false;
        cacheTill_ = 0;
        return Drop(dropped);
    }

private:
    std::optional<Tasks::TaskCompletionSource<T>> result_;
    int64_t cacheTill_ = 0;
};

}  // namespace Client
