#pragma once
// What a loading queue reports as it runs.

#include <exception>

namespace Client::Startup {

class ILoader;

class ILoadingQueueStrategy {
public:
    virtual ~ILoadingQueueStrategy();
    virtual void LoaderQueueStarted() = 0;
    virtual void LoaderQueueCompleted() = 0;
    virtual void LoaderStarted(ILoader& loader) = 0;
    virtual void LoaderCompleted(ILoader& loader) = 0;
    // loader is null when the failure has no loader of its own; a strategy may rethrow.
    virtual void LoaderException(ILoader* loader, std::exception_ptr exception) = 0;
    virtual void ProgressStarted(float totalWeight) = 0;
    virtual void Progress(float currentProgress) = 0;
};

}  // namespace Client::Startup
