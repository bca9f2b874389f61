/*
 * Passes the key of an expedition to the service for completion and returns a completed task in
 * the same call. Initialize must set service_ beforehand.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Expeditions {

// Collects a finished run.
class ExpeditionCompleteCommandProcessor final : public ICommandProcessor<ExpeditionCompleteCommand>,
                                                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ExpeditionService>(serviceLocator);
    }

    CommandTask Process(const ExpeditionCompleteCommand& command) override {
        // A missing key is sent on as an empty string. No return value is read here, so the
        // finished task means that the call came back without throwing, not that the expedition
        // was collected.
        service_->TryCompleteExpedition(command.ExpeditionKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ExpeditionService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::Expeditions

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Expeditions::ExpeditionCompleteCommandProcessor,
                "Meta.CommandProcessor.Commands.Expeditions.ExpeditionCompleteCommandProcessor")
