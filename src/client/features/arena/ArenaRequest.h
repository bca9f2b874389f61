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
        co_await api->RequestAsync({std::move(request)});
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

}  // namespace Client::Arena
