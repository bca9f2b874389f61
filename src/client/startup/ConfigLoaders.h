#pragma once
// The five game-data steps of the start-up, in their order: storage prewarm, storage wait,
// table prewarm start, folder check after the handshake, and the final wait and commit. Each
// is a plain object run on the main thread; the two waits expose the task they wait on, so a
// loader queue can poll it once per frame and call OnTaskCompleted when it has ended (Run
// does both at once).

#include <memory>
#include <string>
#include <string_view>

#include "client/config/Globals.h"
#include "config/BackgroundTask.h"
#include "services/IServiceLocator.h"

namespace Client::Startup {

// Resets a stored folder the package lacks to "configs", then builds the first manager for
// the folder and starts its storage prewarm in the background.
class ConfigStoragePrewarmer {
public:
    static constexpr std::string_view Name = "ConfigStoragePrewarmer";

    explicit ConfigStoragePrewarmer(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
                                    Globals& globals = Globals::Instance())
        : serviceLocator_(serviceLocator), globals_(globals) {}

    void Run();

private:
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator_;
    Globals& globals_;
};

// Waits for the background storage prewarm. A failed or cancelled one is logged as an error
// but not raised; a failed one is then run again here, and that failure is the step's.
class ConfigStorageInitializationAwaiter {
public:
    static constexpr std::string_view Name = "ConfigStorageInitializationAwaiter";

    explicit ConfigStorageInitializationAwaiter(Globals& globals = Globals::Instance()) : globals_(globals) {}

    // The current manager's storage prewarm; fails when none was started.
    std::shared_ptr<Config::BackgroundTask> Task() const;
    // Once Task() has ended.
    void OnTaskCompleted();
    void Run();

private:
    Globals& globals_;
};

// Starts the table prewarm of the current manager.
class ConfigInitializer {
public:
    static constexpr std::string_view Name = "ConfigInitializer";

    explicit ConfigInitializer(Globals& globals = Globals::Instance()) : globals_(globals) {}

    void Run();

private:
    Globals& globals_;
};

// After the handshake: when the chosen folder differs from the one read when the step list
// was built, cancels the current table prewarm, commits the new folder and starts the table
// prewarm on the new manager. Otherwise nothing.
class ConfigChecker {
public:
    static constexpr std::string_view Name = "ConfigChecker";

    ConfigChecker(std::string initialConfigSubfolder, Meta::Core::ServiceLocation::IServiceLocator& serviceLocator,
                  Globals& globals = Globals::Instance())
        : initialConfigSubfolder_(std::move(initialConfigSubfolder)),
          serviceLocator_(serviceLocator),
          globals_(globals) {}

    void Run();

private:
    std::string initialConfigSubfolder_;
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator_;
    Globals& globals_;
};

// Waits for the current table prewarm, then CommitPrewarmed. A failure of either is logged as
// an error and raised, which stops the start-up.
class ConfigInitializationAwaiter {
public:
    static constexpr std::string_view Name = "ConfigInitializationAwaiter";

    explicit ConfigInitializationAwaiter(Globals& globals = Globals::Instance()) : globals_(globals) {}

    // The current manager's table prewarm; fails when none was started.
    std::shared_ptr<Config::BackgroundTask> Task() const;
    // Once Task() has ended.
    void OnTaskCompleted();
    void Run();

private:
    Globals& globals_;
};

}  // namespace Client::Startup
