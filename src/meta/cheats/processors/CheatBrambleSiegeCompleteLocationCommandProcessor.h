#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/BrambleSiegeService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats::BrambleSiege {

// Developer command: what finishing the location does, without stars (the first-clear reward
// once, the location marked completed), under the cheat check so it never passes for play.
class CheatBrambleSiegeCompleteLocationCommandProcessor final
    : public ICommandProcessor<CheatBrambleSiegeCompleteLocationCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::BrambleSiegeService>(serviceLocator);
    }

    CommandTask Process(const CheatBrambleSiegeCompleteLocationCommand& command) override {
        service_->SetCompleted(command.LocationConfigKey.value_or(std::string()), {});
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::BrambleSiegeService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats::BrambleSiege

EMBER_TYPE_NAME(
    Meta::CommandProcessor::Commands::Cheats::BrambleSiege::CheatBrambleSiegeCompleteLocationCommandProcessor,
    "Meta.CommandProcessor.Commands.Cheats.BrambleSiege.CheatBrambleSiegeCompleteLocationCommandProcessor")
