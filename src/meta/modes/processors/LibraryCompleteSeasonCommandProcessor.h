/*
 * Hands the season key of a command to LibraryService, which does the work of closing the season.
 * The service is resolved once in Initialize, so that must run before the first Process. Process
 * finishes in the same call and returns an already completed task.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/LibraryService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Library {

class LibraryCompleteSeasonCommandProcessor final : public ICommandProcessor<Meta::CommandProcessor::Commands::Library::LibraryCompleteSeasonCommand>,
                                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::LibraryService>(serviceLocator);
    }

    CommandTask Process(const Meta::CommandProcessor::Commands::Library::LibraryCompleteSeasonCommand& command) override {
        // A missing key is passed on as an empty string, so the service sees no difference between
        // an absent key and an empty one.
        service_->CompleteSeason(command.SeasonKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::LibraryService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::Library

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Library::LibraryCompleteSeasonCommandProcessor,
                "Meta.CommandProcessor.Commands.Library.LibraryCompleteSeasonCommandProcessor")
