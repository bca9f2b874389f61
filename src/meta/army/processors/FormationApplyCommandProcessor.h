/*
 * Turns a formation-apply command into one call on the formation service, which Initialize
 * fetches.
 */
#pragma once

#include <memory>

#include "meta/army/FormationService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Formations {

class FormationApplyCommandProcessor final : public ICommandProcessor<FormationApplyCommand>,
                                             public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        formations_ = ::Meta::Managers::Detail::Require<::Meta::Managers::FormationService>(serviceLocator);
    }

    CommandTask Process(const FormationApplyCommand& command) override {
        // A missing key is not rejected here: value_or puts its fallback string in place and the
        // service gets that. An exception from the service leaves Process before a completed task
        // is returned.
        formations_->ApplyFormation(command.FormationKey.value_or(""));
        return CommandTask::Completed();
    }

private:
    // Null until Initialize has run, so that call must come before the first Process.
    std::shared_ptr<::Meta::Managers::FormationService> formations_;
};

}  // namespace Meta::CommandProcessor::Commands::Formations

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Formations::FormationApplyCommandProcessor,
                "Meta.CommandProcessor.Commands.Formations.FormationApplyCommandProcessor")
