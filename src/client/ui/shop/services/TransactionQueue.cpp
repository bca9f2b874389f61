/*
 * Runs purchase steps through a loading queue and records the outcome from the queue's callbacks:
 * completion sets isDone_, a failure fills exception_. The owner calls Start once and then Process
 * repeatedly while watching both.
 */
#include "client/ui/shop/services/TransactionQueue.h"

#include <utility>

#include "client/core/LogManager.h"
#include "platform/time/Time.h"

namespace Client::Shop {

TransactionQueue::TransactionQueue(std::vector<StepPtr> steps, TransactionSettings settings,
                                   Tasks::CancellationToken cancellationToken)
    : log_(LogManager::GetLogger("TransactionQueue")),
      settings_(std::move(settings)),
      queue_(*this, std::move(cancellationToken)) {
    // The steps are added in the order given, which is the order of the purchase.
    for (auto& step : steps) queue_.Add(std::move(step));
}

TransactionQueue::~TransactionQueue() = default;

void TransactionQueue::Start() { queue_.Start(); }

void TransactionQueue::Process() { queue_.Process(); }

void TransactionQueue::LoaderQueueCompleted() { isDone_ = true; }

void TransactionQueue::LoaderStarted(Startup::ILoader& loader) {
    log_->Info("TransactionQueue '" + loader.Name() + "' started");
}

void TransactionQueue::LoaderCompleted(Startup::ILoader& loader) {
    log_->Info("Loader '" + loader.Name() + "' completed");
}

void TransactionQueue::LoaderException(Startup::ILoader*, std::exception_ptr exception) {
    // The first failure is kept; later ones do not replace it.
    if (!exception_) exception_ = std::move(exception);
}

DebugTransaction::DebugTransaction() : createdAt_(Platform::Time::RealtimeSinceStartupAsDouble()) {}

DebugTransaction::~DebugTransaction() = default;

// Counts from construction, not from Start: created at 10.0, it is done once the clock is past
// 12.0.
bool DebugTransaction::IsDone() const { return createdAt_ + 2.0 < Platform::Time::RealtimeSinceStartupAsDouble(); }

}  // namespace Client::Shop
