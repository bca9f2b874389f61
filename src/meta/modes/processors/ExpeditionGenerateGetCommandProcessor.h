/*
 * Asks the expedition service to rebuild its listing and completes in the same call. It runs as a
 * command because the rebuild can change state. Initialize must set service_ first.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Expeditions {

// Rebuilds the map's listing; it may promote reserve expeditions, so it is journalled.
class ExpeditionGenerateGetCommandProcessor final : public ICommandProcessor<ExpeditionGenerateGetCommand>,
                                                    public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ExpeditionService>(serviceLocator);
    }

    // No field of the command is read, so its arrival alone triggers the rebuild.
    CommandTask Process(const ExpeditionGenerateGetCommand& command) override {
        (void)command;
        // The listing is not handed back through the command, as Process returns just a completed
        // task; the call is made for its effect on the service.
        service_->GenerateGetExpeditions();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ExpeditionService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::Expeditions

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Expeditions::ExpeditionGenerateGetCommandProcessor,
                "Meta.CommandProcessor.Commands.Expeditions.ExpeditionGenerateGetCommandProcessor")
