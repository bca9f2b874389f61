#pragma once
// The small rows of the start-up list beside the sign-in, save and scene ones: the config
// download and client services rows, the once-per-process quality and analytics rows, and the
// config steps wrapped as loaders.

#include <functional>
#include <memory>
#include <string>

#include "client/config/Globals.h"
#include "client/startup/ConfigLoaders.h"
#include "client/core/ILoader.h"
#include "client/core/SimpleLoader.h"
#include "client/startup/Loaders.h"
#include "config/BackgroundTask.h"
#include "services/IServiceLocator.h"

namespace Client::Startup {

// In the list only when a config download path is given.
class DownloadConfigsLoader final : public SimpleLoader {
public:
    DownloadConfigsLoader() : SimpleLoader("DownloadConfigsLoader") {}
    ~DownloadConfigsLoader() override;

protected:
    void Load() override;
};

// Creates the schedule and skin clients, which must listen before the save and its server
// answers arrive.
class ClientServicesLoader final : public SimpleLoader {
public:
    explicit ClientServicesLoader(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator)
        : SimpleLoader("ClientServicesLoader"), serviceLocator_(serviceLocator) {}
    ~ClientServicesLoader() override;

protected:
    void Load() override;

private:
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator_;
};

// Frame rate, sleep timeout and quality level, once per process.
class QualitySetter final : public SimpleLoader {
public:
    QualitySetter() : SimpleLoader("QualitySetter") {}
    ~QualitySetter() override;

    static bool IsLoadCompleted();
    // Tests start a fresh process this way.
    static void ResetLoadCompleted();

protected:
    void Load() override;
};

// The full analytics payload and the arena payload enhancer, once per process; the profile
// attributes row goes with it.
class AnalyticsEnhancer final : public TaskLoader<void> {
public:
    AnalyticsEnhancer() : TaskLoader<void>("AnalyticsEnhancer") {}
    ~AnalyticsEnhancer() override;

    static bool IsLoadCompleted();
    static void ResetLoadCompleted();

protected:
    Tasks::Task<void> GetTask() override;
};

// A config step whose work is done at once: it runs in Begin and completes in the next frame.
// A step that starts background work may name its task: in lock-step mode Begin then waits for
// it, so the work's log lines come within the row, run after run; its outcome is still the
// later wait's to judge.
class ConfigRunLoader final : public ILoader {
public:
    using Step = std::function<void()>;
    using StartedTask = std::function<std::shared_ptr<Config::BackgroundTask>()>;
    ConfigRunLoader(std::string name, Step step, StartedTask started = {})
        : name_(std::move(name)), step_(std::move(step)), started_(std::move(started)) {}
    ~ConfigRunLoader() override;

    std::string Name() const override { return name_; }
    bool IsComplete() const override { return true; }
    void Begin() override;
    void Process() override {}
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return 1.0f; }

private:
    std::string name_;
    Step step_;
    StartedTask started_;
};

// Whether the platform runs background work in lock-step with the frames.
bool LockStep();

// A config wait: takes the step's task in Begin, looks at it once per frame and calls
// OnTaskCompleted once it has ended.
template <class TAwaiter>
class ConfigWaitLoader final : public ILoader {
public:
    explicit ConfigWaitLoader(TAwaiter awaiter) : awaiter_(std::move(awaiter)) {}

    std::string Name() const override { return std::string(TAwaiter::Name); }
    bool IsComplete() const override { return isComplete_; }
    void Begin() override { task_ = awaiter_.Task(); }
    void Process() override {
        if (isComplete_ || !task_) return;
        // In lock-step mode background work ends within the frame that waits for it, as web
        // requests do, so headless runs repeat frame for frame.
        if (LockStep()) task_->Wait();
        if (!task_->IsCompleted()) return;
        awaiter_.OnTaskCompleted();
        isComplete_ = true;
    }
    void TearDown() override { task_.reset(); }
    float Weight() const override { return 1.0f; }
    float Progress() const override { return isComplete_ ? 1.0f : 0.0f; }

private:
    TAwaiter awaiter_;
    std::shared_ptr<Config::BackgroundTask> task_;
    bool isComplete_ = false;
};

}  // namespace Client::Startup
