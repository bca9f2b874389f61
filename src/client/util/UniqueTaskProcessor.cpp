#include "client/util/UniqueTaskProcessor.h"

#include <exception>
#include <utility>

#include "base/Exceptions.h"

namespace Client {

Tasks::Task<void> UniqueTaskProcessor::Process(TaskDelegate taskDelegate,
                                               std::span<const Tasks::CancellationToken> additionalTokens) {
    // Not disposed here: the run that owns it does that when it ends.
    if (current_->source) current_->source->Cancel();
    Tasks::CancellationTokenSource source = additionalTokens.empty()
                                                ? Tasks::CancellationTokenSource()
                                                : Tasks::CancellationTokenSource::CreateLinkedTokenSource(additionalTokens);
    current_->source = source;
    return Run(current_, std::move(source), std::move(taskDelegate));
}

void UniqueTaskProcessor::Dispose() {
    if (!current_->source) return;
    Tasks::CancellationTokenSource source = std::move(*current_->source);
    current_->source.reset();
    source.Cancel();
    source.Dispose();
}

Tasks::Task<void> UniqueTaskProcessor::Run(std::weak_ptr<Current> current, Tasks::CancellationTokenSource source,
                                           TaskDelegate taskDelegate) {
    std::exception_ptr failure;
    try {
        if (!taskDelegate) {
            throw Ember::NullReferenceException("Object reference not set to an instance of an object.");
        }
        Tasks::Task<void> work = taskDelegate(source.Token());
        co_await work;
    } catch (...) {
        failure = std::current_exception();
    }
    // The run's own source only, and the current one only while it is still this one.
    bool canceled = source.IsCancellationRequested();
    source.Dispose();
    if (auto owner = current.lock(); owner && owner->source == source) {
        owner->source.reset();
    }
    if (failure) {
        std::rethrow_exception(failure);  // a cancellation error ends the run cancelled
    }
    if (canceled) {
        throw Ember::OperationCanceledException();
    }
}

}  // namespace Client
