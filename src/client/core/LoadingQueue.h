#pragma once
// Runs loaders one after the other from the per-frame loop, with weighted progress.

#include <deque>
#include <memory>
#include <vector>

#include "client/core/Cancellation.h"
#include "client/core/ILoader.h"
#include "client/core/ILoadingQueueStrategy.h"

namespace Client::Startup {

class LoadingQueue {
public:
    using LoaderPtr = std::shared_ptr<ILoader>;

    // The strategy is not owned and must outlive the queue.
    explicit LoadingQueue(ILoadingQueueStrategy& strategy);
    LoadingQueue(ILoadingQueueStrategy& strategy, Tasks::CancellationToken cancellationToken);
    ~LoadingQueue();

    void Add(LoaderPtr loader);
    void AddRange(const std::vector<LoaderPtr>& loaders);
    // Forgets the current loader without tearing it down.
    void Clear();
    // The first loader begins at once.
    void Start();
    void Process();

    float GetTotalProgressWeight() const;
    float GetCurrentProgress() const;

    const ILoader* CurrentLoader() const { return currentLoader_.get(); }
    size_t QueuedCount() const { return loaders_.size(); }

private:
    void CallNextLoader();
    void DropCurrent();

    std::deque<LoaderPtr> loaders_;
    ILoadingQueueStrategy& loadingQueueStrategy_;
    Tasks::CancellationToken cancellationToken_;
    LoaderPtr currentLoader_;
    float currentProgress_ = 0.0f;
};

}  // namespace Client::Startup
