/*
 * Forwards the outcome of a library battle to LibraryService, which Initialize resolves and the
 * processor then shares for its lifetime. Initialize must come before Process. Process unpacks the
 * command into plain arguments, so the service does not depend on the command type through this
 * call.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/LibraryService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Library {

class LibraryCreateRewardsCommandProcessor final : public ICommandProcessor<Meta::CommandProcessor::Commands::Library::LibraryCreateRewardsCommand>,
                                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::LibraryService>(serviceLocator);
    }

    CommandTask Process(const Meta::CommandProcessor::Commands::Library::LibraryCreateRewardsCommand& command) override {
        // CompletedLevel is journalled only.
        service_->CreateRewards(command.IsCancelled, command.IsPlayerWin, command.CoinsForKills);
        // Reached only when CreateRewards has returned normally; an exception from it goes
        // straight to the caller of Process.
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::LibraryService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::Library

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Library::LibraryCreateRewardsCommandProcessor,
                "Meta.CommandProcessor.Commands.Library.LibraryCreateRewardsCommandProcessor")
