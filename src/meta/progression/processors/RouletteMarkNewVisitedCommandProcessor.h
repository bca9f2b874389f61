/*
 * Tells the RouletteService that the player has opened the current roulette.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/RouletteService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Roulette {

// Marks the current roulette as opened; the server has nothing to check here.
class RouletteMarkNewVisitedCommandProcessor final : public ICommandProcessor<RouletteMarkNewVisitedCommand>,
                                                     public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        roulette_ = ::Meta::Managers::Detail::Require<::Meta::Managers::RouletteService>(serviceLocator);
    }

    CommandTask Process(const RouletteMarkNewVisitedCommand& command) override {
        (void)command;
        // The command names no roulette that is read here, so the mark goes to whichever one the
        // service holds as current when the command runs. It therefore has to be processed before
        // another roulette is activated if the earlier one is meant.
        roulette_->MarkNewRouletteVisited();
        return CommandTask::Completed();
    }

private:
    // Filled by Initialize; Process calls through it without a null test.
    std::shared_ptr<::Meta::Managers::RouletteService> roulette_;
};

}  // namespace Meta::CommandProcessor::Commands::Roulette

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Roulette::RouletteMarkNewVisitedCommandProcessor,
                "Meta.CommandProcessor.Commands.Roulette.RouletteMarkNewVisitedCommandProcessor")
