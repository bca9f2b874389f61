/*
 * Lets the RouletteService switch to an announced roulette only after the validator has approved
 * its key, server id and signature. Initialize supplies both services, and Process uses them in
 * that fixed order.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/IRouletteValidator.h"
#include "meta/progression/RouletteService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Roulette {

// Activates the roulette the server announced once the host has accepted the roulette's signature; a refused
// or unfinished check fails the command before anything changes.
class RouletteActivateCommandProcessor final : public ICommandProcessor<RouletteActivateCommand>,
                                               public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        validator_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IRouletteValidator>(serviceLocator);
        roulette_ = ::Meta::Managers::Detail::Require<::Meta::Managers::RouletteService>(serviceLocator);
    }

    CommandTask Process(const RouletteActivateCommand& command) override {
        // The validator receives the optional fields as they came, so it can tell a missing value
        // from an empty one.
        CommandTask validation =
            validator_->Validate(command.RouletteKey, command.ServerRouletteId, command.Signature);
        // Covers a pending task as well as a failed one, and returns it so that the caller gets
        // the validator's own result.
        if (!validation.IsCompletedSuccessfully())
            return validation;
        // Null ids become empty strings only here, after the check. The signature has done its
        // work and is not passed on.
        roulette_->ActivateRoulette(command.RouletteKey.value_or(std::string()),
                                    command.ServerRouletteId.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::IRouletteValidator> validator_;
    std::shared_ptr<::Meta::Managers::RouletteService> roulette_;
};

}  // namespace Meta::CommandProcessor::Commands::Roulette

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Roulette::RouletteActivateCommandProcessor,
                "Meta.CommandProcessor.Commands.Roulette.RouletteActivateCommandProcessor")
