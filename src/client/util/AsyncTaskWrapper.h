#pragma once
// An engine asynchronous operation as a task with a result. The operation is anything with a
// completion event: AsyncOperationTraits<T>::OnCompleted subscribes a handler to it, by
// default through the operation's own OnCompleted(handler); specialise the traits for an
// operation that spells it otherwise. Main thread only.

#include <functional>
#include <utility>

#include "client/core/Cancellation.h"
#include "client/core/Task.h"

namespace Client {

template <typename T>
struct AsyncOperationTraits {
    static void OnCompleted(T& operation, std::function<void()> handler) { operation.OnCompleted(std::move(handler)); }
};

template <typename T, typename TResult>
class AsyncTaskWrapper {
public:
    // The operation must outlive its completion event. A cancellation before the operation
    // completes ends the task cancelled, and the completion that follows is ignored; one after
    // it changes nothing. The cancellation registration stays for the token's life.
    AsyncTaskWrapper(T& operation, std::function<TResult(T&)> resultGetter, Tasks::CancellationToken cancellationToken) {
        AsyncOperationTraits<T>::OnCompleted(
            operation, [source = taskCompletionSource_, &operation, resultGetter = std::move(resultGetter)]() mutable {
                SetCompleted(source, resultGetter(operation));
            });
        cancellationToken.Register([source = taskCompletionSource_]() mutable { SetCancelled(source); });
    }

    Tasks::Task<TResult> Task() const { return taskCompletionSource_.GetTask(); }

private:
    static void SetCompleted(Tasks::TaskCompletionSource<TResult>& source, TResult result) {
        if (!source.GetTask().IsCanceled()) source.SetResult(std::move(result));
    }
    static void SetCancelled(Tasks::TaskCompletionSource<TResult>& source) { source.TrySetCanceled(); }

    Tasks::TaskCompletionSource<TResult> taskCompletionSource_;
};

}  // namespace Client
