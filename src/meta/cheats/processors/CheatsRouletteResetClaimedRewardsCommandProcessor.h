/*
 * Passes a developer command on to RouletteService. Initialize resolves the service, and Process
 * makes a single call on it. Until Initialize has run there is no service to call, as the pointer
 * starts out null.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/RouletteService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats::Roulette {

// Developer command: forgets the claimed roulette rewards.
class CheatsRouletteResetClaimedRewardsCommandProcessor final
    : public ICommandProcessor<CheatsRouletteResetClaimedRewardsCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        rouletteService_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::RouletteService>(serviceLocator);
    }

    // No field of the command is used, so repeating it makes the same call again. Resetting the
    // free spin is a separate command with its own processor, and this one does not request it.
    CommandTask Process(const CheatsRouletteResetClaimedRewardsCommand& /*command*/) override {
        rouletteService_->ResetClaimedRewards();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::RouletteService> rouletteService_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats::Roulette

EMBER_TYPE_NAME(
    Meta::CommandProcessor::Commands::Cheats::Roulette::CheatsRouletteResetClaimedRewardsCommandProcessor,
    "Meta.CommandProcessor.Commands.Cheats.Roulette.CheatsRouletteResetClaimedRewardsCommandProcessor")
