/*
 * Runs queued loaders one at a time. Start begins the first; each Process call then steps the
 * current loader, reports progress and, once it completes, tears it down and begins the next in
 * the same call. The strategy is told of each stage, and an exception caught on the way reaches it
 * as LoaderException. After a failure no loader is current, so Process does nothing and the
 * remaining loaders wait in the queue until Start is called again.
 */
#include "client/core/LoadingQueue.h"

#include <utility>

#include "client/core/SimpleLoader.h"

namespace Client::Startup {

ILoader::~ILoader() = default;
ILoadingQueueStrategy::~ILoadingQueueStrategy() = default;
SimpleLoader::~SimpleLoader() = default;

LoadingQueue::LoadingQueue(ILoadingQueueStrategy& strategy)
    : LoadingQueue(strategy, Tasks::CancellationToken::None()) {}

LoadingQueue::LoadingQueue(ILoadingQueueStrategy& strategy, Tasks::CancellationToken cancellationToken)
    : loadingQueueStrategy_(strategy), cancellationToken_(std::move(cancellationToken)) {}

LoadingQueue::~LoadingQueue() = default;

void LoadingQueue::Add(LoaderPtr loader) { loaders_.push_back(std::move(loader)); }

void LoadingQueue::AddRange(const std::vector<LoaderPtr>& loaders) {
    for (const auto& loader : loaders) Add(loader);
}

void LoadingQueue::Clear() {
    currentLoader_.reset();
    currentProgress_ = 0.0f;
    loaders_.clear();
}

void LoadingQueue::Start() {
    loadingQueueStrategy_.LoaderQueueStarted();
    // Summed before CallNextLoader takes the first loader out of the queue, or its weight would be
    // missing from the total.
    loadingQueueStrategy_.ProgressStarted(GetTotalProgressWeight());
    CallNextLoader();
}

void LoadingQueue::DropCurrent() {
    auto loader = std::move(currentLoader_);
    currentLoader_.reset();
    if (loader) loader->TearDown();
}

void LoadingQueue::CallNextLoader() {
    LoaderPtr failed;
    try {
        if (loaders_.empty()) {
            currentLoader_.reset();
            loadingQueueStrategy_.LoaderQueueCompleted();
            return;
        }
        currentLoader_ = loaders_.front();
        loaders_.pop_front();
        loadingQueueStrategy_.LoaderStarted(*currentLoader_);
        currentLoader_->Begin();
    } catch (...) {
        auto error = std::current_exception();
        failed = currentLoader_;
        if (currentLoader_) {
            // Cleared before TearDown, so a throwing teardown cannot leave the failed loader
            // current; the local pointer keeps it alive until the strategy has been told.
            currentLoader_.reset();
            failed->TearDown();
        }
        loadingQueueStrategy_.LoaderException(failed.get(), error);
    }
}

void LoadingQueue::Process() {
    if (!currentLoader_) return;
    if (cancellationToken_.IsCancellationRequested()) {
        // Cancellation tears the loader down without telling the strategy, and queued loaders stay
        // where they are.
        DropCurrent();
        return;
    }
    // Held here: the strategy may clear the queue while it is told of this loader.
    LoaderPtr loader = currentLoader_;
    bool nextCalled = false;
    try {
        loader->Process();
        loadingQueueStrategy_.Progress(GetCurrentProgress());
        if (!loader->IsComplete()) return;
        loader->TearDown();
        // Cleared before its weight is added, so GetCurrentProgress cannot count this loader
        // twice.
        currentLoader_.reset();
        currentProgress_ += loader->Weight();
        loadingQueueStrategy_.LoaderCompleted(*loader);
        nextCalled = true;
        CallNextLoader();
    } catch (...) {
        auto error = std::current_exception();
        // A failure rethrown from the next loader's start has no current loader left: it is
        // reported again without one.
        ILoader* reported = nextCalled ? nullptr : loader.get();
        if (currentLoader_) DropCurrent();
        loadingQueueStrategy_.LoaderException(reported, error);
    }
}

float LoadingQueue::GetTotalProgressWeight() const {
    float total = 0.0f;
    for (const auto& loader : loaders_) total += loader->Weight();
    return total;
}

float LoadingQueue::GetCurrentProgress() const {
    // In weight units, not a fraction: with weights 1 and 3, the second loader at half gives 1 + 3
    // * 0.5 = 2.5 of a total of 4.
    return currentProgress_ + (currentLoader_ ? currentLoader_->Weight() * currentLoader_->Progress() : 0.0f);
}

}  // namespace Client::Startup
