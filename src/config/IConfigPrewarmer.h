#pragma once
#include <memory>

#include "config/BackgroundTask.h"

namespace Config {

// The two background prewarms of a config manager, driven by the start-up steps.
class IConfigPrewarmer {
public:
    virtual ~IConfigPrewarmer() = default;
    // Starts the table walk on a thread of its own; does nothing once a walk has ended.
    virtual void StartPrewarmConfigs() = 0;
    // The current walk's task, to wait on (null before the first start); stops nothing.
    virtual std::shared_ptr<BackgroundTask> StopPrewarmConfigsAsync() = 0;
    // Asks the current walk to stop after the table it is loading.
    virtual void CancelPrewarmConfigs() = 0;
    // Schedules a storage prewarm in the background.
    virtual void StartPrewarmStorage() = 0;
    // The storage prewarm's task, to wait on (null before the first start); stops nothing.
    virtual std::shared_ptr<BackgroundTask> StopStoragePrewarmAsync() = 0;
    // Prewarms the storage on the calling thread.
    virtual void PrewarmStorage() = 0;
};

}  // namespace Config
