/*
 * Shifts the player's time by a number of seconds through the player manager. Initialize must have
 * stored that manager before Process runs.
 */
#pragma once

#include <memory>

#include "meta/army/PlayerManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: runs the player's time ahead (back, when negative).
class CheatRewindTimeCommandProcessor final : public ICommandProcessor<CheatRewindTimeCommand>,
                                              public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        playerManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::PlayerManager>(serviceLocator);
    }

    CommandTask Process(const CheatRewindTimeCommand& command) override {
        // Seconds is a shift and not a point in time, so commands add up: 3600 asks for one hour
        // ahead, and a following -3600 asks for the same hour back. The sign goes through
        // unchanged.
        playerManager_->RewindTime(command.Seconds);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::PlayerManager> playerManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatRewindTimeCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatRewindTimeCommandProcessor")
