/*
 * Drives the prewarm of the game data through the prewarmer that Globals holds at the moment of
 * each step. No step keeps it, because the folder check can commit another manager and the later
 * steps must then act on that one. Each wait blocks on its task first and judges the status
 * afterwards.
 */
#include "client/startup/ConfigLoaders.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/ConfigPathStorage.h"
#include "platform/Engine.h"

namespace Client::Startup {

namespace {

ConfigPathStorage& PathStorage(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    auto storage = serviceLocator.GetInstance<ConfigPathStorage>();
    if (!storage) throw Ember::InvalidOperationException("The service under Client.ConfigPathStorage is of another type");
    return *storage;
}

// Call this again after a commit instead of keeping the reference, which belongs to the manager
// that was current before.
Config::IConfigPrewarmer& Prewarmer(const Globals& globals) {
    auto prewarmer = globals.ConfigPrewarmer();
    if (!prewarmer) throw Ember::InvalidOperationException("No config manager has been created yet");
    return *prewarmer;
}

// Turns a null task into an exception that names the work, as in "The storage prewarm was not
// started".
std::shared_ptr<Config::BackgroundTask> Started(std::shared_ptr<Config::BackgroundTask> task, std::string_view what) {
    if (!task) throw Ember::InvalidOperationException(Ember::Format("The {0} was not started", what));
    return task;
}

void LogError(std::string_view format, std::string_view name, const std::exception_ptr& error) {
    // A task can end without an exception, for instance when cancelled; the text after the colon
    // is then empty.
    Platform::Engine::Current()->LogError(Ember::Format(format, name, error ? Ember::ExceptionText(error) : ""));
}

constexpr std::string_view FailedFormat = "{0} failed, exception: {1}";
constexpr std::string_view CanceledFormat = "{0} canceled, exception: {1}";

}  // namespace

void ConfigStoragePrewarmer::Run() {
    auto& storage = PathStorage(serviceLocator_);
    // The package stand-in is an ordinary folder: there is no reader to open first.
    if (!storage.CurrentDirectoryExists()) storage.SetDefaultDirectory();
    // Read after the possible reset, so a missing folder is already replaced by the default.
    globals_.StartPrewarmStorage(storage.ConfigSubfolder());
}

std::shared_ptr<Config::BackgroundTask> ConfigStorageInitializationAwaiter::Task() const {
    return Started(Prewarmer(globals_).StopStoragePrewarmAsync(), "storage prewarm");
}

void ConfigStorageInitializationAwaiter::OnTaskCompleted() {
    // Run asks for the task twice, to wait and again here, so the second request must also give an
    // ended task or the Running case throws.
    auto task = Task();
    switch (task->GetStatus()) {
        case Config::BackgroundTask::Status::Faulted:
            LogError(FailedFormat, Name, task->Exception());
            Prewarmer(globals_).PrewarmStorage();
            break;
        case Config::BackgroundTask::Status::Canceled:
            LogError(CanceledFormat, Name, task->Exception());
            break;
        case Config::BackgroundTask::Status::Running:
            throw Ember::InvalidOperationException("The storage prewarm has not ended yet");
        case Config::BackgroundTask::Status::RanToCompletion:
            break;
    }
}

void ConfigStorageInitializationAwaiter::Run() {
    Task()->Wait();
    OnTaskCompleted();
}

void ConfigInitializer::Run() { Prewarmer(globals_).StartPrewarmConfigs(); }

void ConfigChecker::Run() {
    std::string current = PathStorage(serviceLocator_).ConfigSubfolder();
    if (current == initialConfigSubfolder_) return;
    // The order matters: the cancel must reach the old manager before Commit replaces it, and the
    // second Prewarmer call then finds the new one.
    Prewarmer(globals_).CancelPrewarmConfigs();
    globals_.Commit(current);
    Prewarmer(globals_).StartPrewarmConfigs();
}

std::shared_ptr<Config::BackgroundTask> ConfigInitializationAwaiter::Task() const {
    return Started(Prewarmer(globals_).StopPrewarmConfigsAsync(), "table prewarm");
}

void ConfigInitializationAwaiter::OnTaskCompleted() {
    auto task = Task();
    try {
        switch (task->GetStatus()) {
            case Config::BackgroundTask::Status::Running:
                throw Ember::InvalidOperationException("The table prewarm has not ended yet");
            case Config::BackgroundTask::Status::Canceled:
                // Raised as an exception so that a cancelled prewarm is logged and stops the
                // start-up just like a failed one.
                throw Ember::TaskCanceledException();
            case Config::BackgroundTask::Status::Faulted:
                std::rethrow_exception(task->Exception());
            case Config::BackgroundTask::Status::RanToCompletion:
                break;
        }
        // Kept inside the try so that a failed commit is logged under this step's name before it
        // is raised.
        globals_.CommitPrewarmed();
    } catch (...) {
        LogError(FailedFormat, Name, std::current_exception());
        throw;
    }
}

void ConfigInitializationAwaiter::Run() {
    Task()->Wait();
    OnTaskCompleted();
}

}  // namespace Client::Startup
