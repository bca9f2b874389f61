/*
 * Changes when a saved race ends, through the race service's cheat entry point. Process forwards
 * the race id and the new end in one call, using the service that Initialize stored.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/RaceService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats::Race {

// Developer command: moves a saved race's end.
class CheatRaceSetExpirationTimeCommandProcessor final
    : public ICommandProcessor<CheatRaceSetExpirationTimeCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        raceService_ = ::Meta::Managers::Detail::Require<::Meta::Managers::RaceService>(serviceLocator);
    }

    CommandTask Process(const CheatRaceSetExpirationTimeCommand& command) override {
        // FinishAt is the new end itself, not an offset from the old one, so repeating the command
        // asks for the same end again. A command without a RaceId sends an empty string.
        raceService_->CheatSetExpirationTime(command.RaceId.value_or(std::string()), command.FinishAt);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::RaceService> raceService_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats::Race

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::Race::CheatRaceSetExpirationTimeCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.Race.CheatRaceSetExpirationTimeCommandProcessor")
