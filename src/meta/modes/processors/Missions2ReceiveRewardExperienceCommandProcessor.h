/*
 * Sends the level named in the command to MissionsManager2, which handles the claim. Initialize
 * stores the manager and has to run before Process uses it. The call is synchronous, so the
 * returned task is already complete.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Missions2 {

// Takes one reward of the head-hunt progress line.
class Missions2ReceiveRewardExperienceCommandProcessor final : public ICommandProcessor<Missions2ReceiveRewardExperienceCommand>,
                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        missions_ = ::Meta::Managers::Detail::Require<::Meta::Managers::Missions2::MissionsManager2>(serviceLocator);
    }

    CommandTask Process(const Missions2ReceiveRewardExperienceCommand& command) override {
        // Level is passed on without a range check here, so zero, negative or very high values
        // reach the manager unchanged.
        missions_->TryReceiveReward(command.Level);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::Missions2::MissionsManager2> missions_;
};

}  // namespace Meta::CommandProcessor::Commands::Missions2

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Missions2::Missions2ReceiveRewardExperienceCommandProcessor,
                "Meta.CommandProcessor.Commands.Missions2.Missions2ReceiveRewardExperienceCommandProcessor")
