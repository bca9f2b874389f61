/*
 * Puts the player on a given library floor through the library service's own cheat entry point.
 * Initialize has to store the service before the first Process call.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/LibraryService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats::Library {

// Developer command: moves the player to a library floor.
class CheatLibrarySetCurrentFloorCommandProcessor final
    : public ICommandProcessor<CheatLibrarySetCurrentFloorCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        libraryService_ = ::Meta::Managers::Detail::Require<::Meta::Managers::LibraryService>(serviceLocator);
    }

    CommandTask Process(const CheatLibrarySetCurrentFloorCommand& command) override {
        // Value is the floor to stand on, not a number of floors to climb: 7 asks for floor 7 from
        // wherever the player is. It is passed on as it came, so the accepted range is a matter
        // for the service.
        libraryService_->CheatSetCurrentFloor(command.Value);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::LibraryService> libraryService_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats::Library

EMBER_TYPE_NAME(
    Meta::CommandProcessor::Commands::Cheats::Library::CheatLibrarySetCurrentFloorCommandProcessor,
    "Meta.CommandProcessor.Commands.Cheats.Library.CheatLibrarySetCurrentFloorCommandProcessor")
