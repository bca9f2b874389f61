/*
 * Guards a claim on the roulette's progress line with the same validator type that guards
 * activation. Process first checks the roulette's identity, then passes the ids and the level to
 * the RouletteService.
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

// Claims a level of the roulette's progress line once the host has accepted the roulette's signature; a
// refused or unfinished check fails the command before anything changes.
class RouletteReceiveRewardExperienceCommandProcessor final
    : public ICommandProcessor<RouletteReceiveRewardExperienceCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        validator_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IRouletteValidator>(serviceLocator);
        roulette_ = ::Meta::Managers::Detail::Require<::Meta::Managers::RouletteService>(serviceLocator);
    }

    CommandTask Process(const RouletteReceiveRewardExperienceCommand& command) override {
        // The level is not among the checked values: the validator confirms which roulette is
        // meant, and the level is left to the service.
        CommandTask validation =
            validator_->Validate(command.RouletteKey, command.ServerRouletteId, command.Signature);
        // Returning the task here keeps a pending check from being treated as a pass.
        if (!validation.IsCompletedSuccessfully())
            return validation;
        // The service takes plain strings, so null ids are replaced by empty ones. The level is
        // passed on unchanged, with no range check in this class.
        roulette_->TryReceiveReward(command.RouletteKey.value_or(std::string()),
                                    command.ServerRouletteId.value_or(std::string()), command.Level);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::IRouletteValidator> validator_;
    std::shared_ptr<::Meta::Managers::RouletteService> roulette_;
};

}  // namespace Meta::CommandProcessor::Commands::Roulette

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Roulette::RouletteReceiveRewardExperienceCommandProcessor,
                "Meta.CommandProcessor.Commands.Roulette.RouletteReceiveRewardExperienceCommandProcessor")
