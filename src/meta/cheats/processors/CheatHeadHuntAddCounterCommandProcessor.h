#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats::HeadHunt {

// Developer command: moves the head-hunt counter and gives the mode a fresh level set, inside
// the journal so the server's replay reaches the device's state.
class CheatHeadHuntAddCounterCommandProcessor final : public ICommandProcessor<CheatHeadHuntAddCounterCommand>,
                                                      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        missionsManager_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::Missions2::MissionsManager2>(serviceLocator);
    }

    CommandTask Process(const CheatHeadHuntAddCounterCommand& command) override {
        missionsManager_->IncreaseCounter(command.Amount);
        missionsManager_->ChangeLevelSet(command.Mode);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::Missions2::MissionsManager2> missionsManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats::HeadHunt

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::HeadHunt::CheatHeadHuntAddCounterCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.HeadHunt.CheatHeadHuntAddCounterCommandProcessor")
