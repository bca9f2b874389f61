#pragma once
// The reusable loader kinds of the loading queue.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/Cancellation.h"
#include "client/core/SimpleLoader.h"
#include "client/core/Task.h"
#include "client/core/ILoader.h"
#include "platform/Engine.h"

namespace Client::Startup {

// Waits for a task begun in Begin, looking at it once per frame.
template <class T>
class TaskLoader : public ILoader {
public:
    explicit TaskLoader(std::string name) : name_(std::move(name)) {}

    std::string Name() const override { return name_; }
    bool IsComplete() const override { return isComplete_; }
    void Begin() override { task_ = GetTask(); }
    void Process() override {
        if (!task_ || !task_->IsCompleted()) return;
        if (task_->IsFaulted()) {
            LogFailure("{0} failed, exception: {1}", task_->Exception());
            if (ThrowExceptions()) std::rethrow_exception(task_->Exception());
        } else if (task_->IsCanceled()) {
            LogFailure("{0} canceled, exception: {1}", task_->Exception());
            if (ThrowExceptions()) throw Ember::TaskCanceledException();
        }
        OnTaskCompleted(*task_);
        isComplete_ = true;
    }
    void TearDown() override { task_.reset(); }
    float Weight() const override { return 1.0f; }
    float Progress() const override { return isComplete_ ? 1.0f : 0.0f; }

protected:
    virtual Tasks::Task<T> GetTask() = 0;
    virtual bool ThrowExceptions() const { return true; }
    virtual void OnTaskCompleted(const Tasks::Task<T>&) {}

private:
    void LogFailure(std::string_view format, const std::exception_ptr& error) const {
        Platform::Engine::Current()->LogError(Ember::Format(format, name_, error ? Ember::ExceptionText(error) : ""));
    }

    std::string name_;
    std::optional<Tasks::Task<T>> task_;
    bool isComplete_ = false;
};

// Completes once the given seconds of real time have passed since it began.
class TimeLoader final : public ILoader {
public:
    explicit TimeLoader(float duration) : duration_(duration) {}
    ~TimeLoader() override;

    std::string Name() const override { return "TimeLoader"; }
    bool IsComplete() const override { return isComplete_; }
    void Begin() override;
    void Process() override;
    void TearDown() override {}
    float Weight() const override { return 10.0f; }
    float Progress() const override { return progress_; }

private:
    float duration_;
    float end_ = 0.0f;
    float progress_ = 0.0f;
    bool isComplete_ = false;
};

// Stops the queue when the token was cancelled by the time it begins.
class CheckCancellationToken final : public SimpleLoader {
public:
    explicit CheckCancellationToken(Tasks::CancellationToken token)
        : SimpleLoader("CheckCancellationToken"), token_(std::move(token)) {}
    ~CheckCancellationToken() override;

protected:
    void Load() override;

private:
    Tasks::CancellationToken token_;
};

// A developer loader that never completes: past its time-out it asks the entry point to build
// the list again.
class DebugRestartLoadingQueueLoader final : public ILoader {
public:
    class RestartException final : public Ember::Exception {
    public:
        RestartException() : Ember::Exception("Restart loading queue") {}
        const char* KindName() const noexcept override { return "RestartException"; }
    };

    // The finish time is fixed now.
    explicit DebugRestartLoadingQueueLoader(int64_t timeoutMs);
    ~DebugRestartLoadingQueueLoader() override;

    std::string Name() const override { return "DebugRestartLoadingQueueLoader"; }
    bool IsComplete() const override { return false; }
    void Begin() override {}
    void Process() override;
    void TearDown() override {}
    float Weight() const override { return 1.0f; }
    float Progress() const override { return 0.0f; }

private:
    double finishAt_;
};

// Places the agent object of the outside UI test tool, from its built-in template.
class AirTestInitializer final : public SimpleLoader {
public:
    // The template's resource path and the name the tool looks for.
    static constexpr std::string_view TemplatePath = "TestAgent/UITestAgent";
    static constexpr std::string_view AgentName = "UITestAgent";

    AirTestInitializer() : SimpleLoader("AirTestInitializer") {}
    ~AirTestInitializer() override;

protected:
    void Load() override;
};

}  // namespace Client::Startup
