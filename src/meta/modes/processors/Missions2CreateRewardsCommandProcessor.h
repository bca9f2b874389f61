/*
 * Carries the result of a head-hunt battle from the command to MissionsManager2. The manager is
 * resolved in Initialize, which must run before Process, and is shared with whoever else holds it.
 * Process adds no checks, so the values reach the manager exactly as the command gives them.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Missions2 {

// Keeps the rewards of the head-hunt battle just fought and starts the set's countdown.
class Missions2CreateRewardsCommandProcessor final : public ICommandProcessor<Missions2CreateRewardsCommand>,
                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        missions_ = ::Meta::Managers::Detail::Require<::Meta::Managers::Missions2::MissionsManager2>(serviceLocator);
    }

    CommandTask Process(const Missions2CreateRewardsCommand& command) override {
        missions_->CreateRewards(command.IsCancelled, command.IsPlayerWin, command.CoinsForKills, command.Mode,
                                 command.TargetLevel);
        // The completed task means that CreateRewards returned without throwing; on an exception
        // this line is skipped.
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::Missions2::MissionsManager2> missions_;
};

}  // namespace Meta::CommandProcessor::Commands::Missions2

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Missions2::Missions2CreateRewardsCommandProcessor,
                "Meta.CommandProcessor.Commands.Missions2.Missions2CreateRewardsCommandProcessor")
