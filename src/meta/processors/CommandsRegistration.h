#pragma once

#include <functional>
#include <memory>

#include "meta/state/ICommandProcessor.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor {

// Registers one processor per catalogued command under the processor interface closed over
// that command. Nothing is built until a command of that type is first resolved.
class CommandsRegistration {
public:
    // A second call on the same locator fails at its first row and registers nothing more.
    static void RegisterCommands(Core::ServiceLocation::IServiceLocator& serviceLocator) {
        RegisterCommandsGenerated(serviceLocator);
    }

    static void RegisterCommandsGenerated(Core::ServiceLocation::IServiceLocator& serviceLocator);

private:
    // One consecutive slice of the rows per generated file, so each file compiles quickly.
    template <int Slice>
    static void RegisterCommandsSlice(Core::ServiceLocation::IServiceLocator& serviceLocator);

    template <class Command, class Processor>
    static void Row(Core::ServiceLocation::IServiceLocator& serviceLocator) {
        // Made on the row's first registration, then kept for later calls.
        static const std::function<std::shared_ptr<ICommandProcessor<Command>>()> constructor = [] {
            return std::make_shared<Processor>();
        };
        serviceLocator.Register<ICommandProcessor<Command>>(constructor);
    }
};

}  // namespace Meta::CommandProcessor
