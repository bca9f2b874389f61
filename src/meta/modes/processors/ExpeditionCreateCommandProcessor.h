/*
 * Starts an expedition from the three keys the player selected, leaving the checks and the stored
 * state to the service. Initialize must set service_ before the first Process, and the work is
 * done before Process returns.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Expeditions {

// Starts a run; a missing key is refused like a key no table holds.
class ExpeditionCreateCommandProcessor final : public ICommandProcessor<ExpeditionCreateCommand>,
                                               public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ExpeditionService>(serviceLocator);
    }

    CommandTask Process(const ExpeditionCreateCommand& command) override {
        // Each key is defaulted on its own, so a command with an expedition and a task but no hero
        // still reaches the service, with an empty hero key. The argument order matters: all three
        // are strings, and the compiler would not notice a swap.
        service_->CreateExpedition(command.SelectedExpeditionKey.value_or(std::string()),
                                   command.SelectedTaskKey.value_or(std::string()),
                                   command.SelectedHeroKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ExpeditionService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::Expeditions

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Expeditions::ExpeditionCreateCommandProcessor,
                "Meta.CommandProcessor.Commands.Expeditions.ExpeditionCreateCommandProcessor")
