/*
 * Hands the outcome of a campaign battle to the LevelService, the first half of a pair whose
 * second half is the apply command.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/LevelService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Levels {

// Keeps the rewards of the campaign battle just fought until the result window closes.
class LevelServiceCreateRewardsCommandProcessor final : public ICommandProcessor<LevelServiceCreateRewardsCommand>,
                                                        public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        levelService_ = ::Meta::Managers::Detail::Require<::Meta::Managers::LevelService>(serviceLocator);
    }

    CommandTask Process(const LevelServiceCreateRewardsCommand& command) override {
        // Cancelled and won are separate flags, and both are passed on without being combined or
        // checked against each other. Each pair of neighbouring arguments is easy to swap
        // unnoticed, so match the order to CreateRewards when either side changes.
        levelService_->CreateRewards(command.IsCancelled, command.IsPlayerWin, command.CoinsForKills,
                                     command.CompletedLevel);
        return CommandTask::Completed();
    }

private:
    // The apply processor requests the same service type from its locator, which is how the
    // waiting rewards are reached later.
    std::shared_ptr<::Meta::Managers::LevelService> levelService_;
};

}  // namespace Meta::CommandProcessor::Commands::Levels

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Levels::LevelServiceCreateRewardsCommandProcessor,
                "Meta.CommandProcessor.Commands.Levels.LevelServiceCreateRewardsCommandProcessor")
