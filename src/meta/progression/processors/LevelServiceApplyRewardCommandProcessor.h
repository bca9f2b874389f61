/*
 * Passes the player's choices from the result of a campaign battle to the LevelService, which
 * holds the rewards that are paid.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/LevelService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Levels {

// Pays the waiting campaign rewards with the chosen ad and badges.
class LevelServiceApplyRewardCommandProcessor final : public ICommandProcessor<LevelServiceApplyRewardCommand>,
                                                      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        levelService_ = ::Meta::Managers::Detail::Require<::Meta::Managers::LevelService>(serviceLocator);
    }

    CommandTask Process(const LevelServiceApplyRewardCommand& command) override {
        // The command carries choices and no amounts, so the rewards must have been created
        // through the same LevelService beforehand. The arguments are four flags in a row: a
        // swapped pair would still compile, so keep their order in step with ApplyReward.
        levelService_->ApplyReward(command.UseAds, command.UseX2, command.UseX4, command.IsPlayerWin);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::LevelService> levelService_;
};

}  // namespace Meta::CommandProcessor::Commands::Levels

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Levels::LevelServiceApplyRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.Levels.LevelServiceApplyRewardCommandProcessor")
