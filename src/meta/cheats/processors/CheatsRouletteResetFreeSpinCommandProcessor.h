/*
 * Lets a developer command reset the free spin through RouletteService, which Initialize must have
 * resolved before Process is called.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/RouletteService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats::Roulette {

// Developer command: gives the free spin back.
class CheatsRouletteResetFreeSpinCommandProcessor final
    : public ICommandProcessor<CheatsRouletteResetFreeSpinCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        rouletteService_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::RouletteService>(serviceLocator);
    }

    // The command carries nothing that is read here. The call asks for the free spin alone;
    // clearing claimed rewards takes the other roulette command.
    CommandTask Process(const CheatsRouletteResetFreeSpinCommand& /*command*/) override {
        rouletteService_->ResetFreeSpin();
        return CommandTask::Completed();
    }

private:
    // Shared ownership: the service stays alive at least as long as this processor holds the
    // pointer.
    std::shared_ptr<::Meta::Managers::RouletteService> rouletteService_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats::Roulette

EMBER_TYPE_NAME(
    Meta::CommandProcessor::Commands::Cheats::Roulette::CheatsRouletteResetFreeSpinCommandProcessor,
    "Meta.CommandProcessor.Commands.Cheats.Roulette.CheatsRouletteResetFreeSpinCommandProcessor")
