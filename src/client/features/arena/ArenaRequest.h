#pragma once
// The request every arena service shares: one shared pending result, answers taken from the
// client bus, and a listener for the request's failure answer while the request runs.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "client/core/BusEavesdropper.h"
#include "client/core/Task.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/NetRequest.h"

namespace Client::Arena {

// Which of the two late failures a request checks first once the call has returned.
enum class ArenaSettleOrder {
    // A failed call settles with its own failure; else the failure answer, then the missing one.
    NoAnswerFirst,
    // The failure answer, the call's own failure, then the missing answer.
    CallErrorFirst,
};

std::exception_ptr MakeFailedResponse(const std::optional<std::string>& error, int32_t code);
// A plain failure with the message.
std::exception_ptr MakePlainFailure(const std::string& message);

template <typename TPending>
bool IsOpen(const std::optional<Tasks::TaskCompletionSource<TPending>>& pending) {
    return pending.has_value() && !pending->GetTask().IsCompleted();
}

// A pending result that has failed or was cancelled is dropped, so the next call asks again.
template <typename TPending>
void ForgetFailed(std::optional<Tasks::TaskCompletionSource<TPending>>& pending) {
    if (pending && (pending->GetTask().IsFaulted() || pending->GetTask().IsCanceled())) {
        pending.reset();
    }
}

// Any answer, asked for or not, becomes the cached value: an open result completes, a
// settled one is replaced.
template <typename TPending>
void TakeAnswer(std::optional<Tasks::TaskCompletionSource<TPending>>& pending, const TPending& value) {
    if (!pending || pending->GetTask().IsCompleted()) {
        pending.emplace();
    }
    pending->TrySetResult(value);
}

// The server has no season to serve: the cached value fails, so the next call asks again.
template <typename TPending>
void FailUnavailable(std::optional<Tasks::TaskCompletionSource<TPending>>& pending) {
    if (!pending || pending->GetTask().IsCompleted()) {
        pending.emplace();
    }
    pending->TrySetException(std::make_exception_ptr(SeasonUnavailableException()));
}

// Sends request and settles pending (the result created for it) when it is still open after
// the call: TFailed's answer first, then the two late failures in the given order.
template <typename TFailed, typename TPending>
Tasks::Task<void> SendArenaRequest(std::shared_ptr<Net::ServerRequestManager> api, Net::NetRequest request,
                                   Tasks::TaskCompletionSource<TPending> pending,
                                   std::function<std::exception_ptr()> noAnswer, ArenaSettleOrder order) {
    // Disposed on every path, also when the call throws.
    auto failure = std::make_unique<BusEavesdropper<TFailed>>();
    std::exception_ptr thrown;
    try {
        // Built apart: GCC cannot keep a braced list alive across the suspension.
        std::vector<Net::NetRequest> requests;
        requests.emplace_back(std::move(request));
        co_await api->RequestAsync(std::move(requests));
    } catch (...) {
        thrown = std::current_exception();
    }
    failure->Dispose();
    const auto open = [&pending] { return !pending.GetTask().IsCompleted(); };
    const bool failed = failure->IsValid();
    if (order == ArenaSettleOrder::NoAnswerFirst && thrown) {
        // The call's failure skips the answer checks.
        pending.TrySetException(thrown);
        co_return;
    }
    if (failed && open()) {
        pending.TrySetException(MakeFailedResponse(failure->Result().Error, failure->Result().ErrorCode));
    }
    if (thrown && open()) {
        pending.TrySetException(thrown);
    }
    if (open()) {
        pending.TrySetException(noAnswer());
    }
}

// The cached value, or one request shared by every caller until it settles. pending is read
// only before the first wait.
template <typename TFailed, typename TPending>
Tasks::Task<TPending> RequestCached(std::shared_ptr<Net::ServerRequestManager> api,
                                    std::optional<Tasks::TaskCompletionSource<TPending>>& pending,
                                    Net::NetRequest request, std::function<std::exception_ptr()> noAnswer) {
    ForgetFailed(pending);
    if (pending) {
        const auto task = pending->GetTask();
        co_return co_await task;
    }
    pending.emplace();
    const auto source = *pending;
    co_await SendArenaRequest<TFailed>(std::move(api), std::move(request), source, std::move(noAnswer),
                                       ArenaSettleOrder::NoAnswerFirst);
    co_return co_await source.GetTask();
}

}  // namespace Client::Arena
