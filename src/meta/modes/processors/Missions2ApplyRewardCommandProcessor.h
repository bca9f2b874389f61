/*
 * Passes the player's reward choices and the battle result to MissionsManager2, which holds the
 * head-hunt state. Initialize fetches the manager and must run before Process. The processor keeps
 * no state of its own between commands apart from that shared pointer.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Missions2 {

// Pays the saved head-hunt rewards and moves the difficulty on after a win.
class Missions2ApplyRewardCommandProcessor final : public ICommandProcessor<Missions2ApplyRewardCommand>,
                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        missions_ = ::Meta::Managers::Detail::Require<::Meta::Managers::Missions2::MissionsManager2>(serviceLocator);
    }

    CommandTask Process(const Missions2ApplyRewardCommand& command) override {
        // The three bonus flags are passed on as they arrive; no combination of them is rejected
        // or merged at this point.
        missions_->ApplyReward(command.UseAds, command.UseX2, command.UseX4, command.IsPlayerWin);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::Missions2::MissionsManager2> missions_;
};

}  // namespace Meta::CommandProcessor::Commands::Missions2

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Missions2::Missions2ApplyRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.Missions2.Missions2ApplyRewardCommandProcessor")
