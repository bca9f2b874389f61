/*
 * Hands the season list, the last completed season and the current season to the rewards manager
 * in one call, then completes. Initialize has to run before that, as rewards_ starts empty.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Boss {

// Merges the server's signed list of boss seasons.
class BossUpdateSeasonInfoCommandProcessor final : public ICommandProcessor<BossUpdateSeasonInfoCommand>,
                                                   public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        rewards_ = ::Meta::Managers::Detail::Require<::Meta::Managers::BossRewardsManager>(serviceLocator);
    }

    CommandTask Process(const BossUpdateSeasonInfoCommand& command) override {
        // All three values come from the same command and go over together, so the manager can
        // work on one consistent picture; splitting the call would let it see a new list beside an
        // old current season.
        rewards_->UpdateSeasons(command.Seasons, command.LastCompletedSeason, command.CurrentSeason);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::BossRewardsManager> rewards_;
};

}  // namespace Meta::CommandProcessor::Commands::Boss

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Boss::BossUpdateSeasonInfoCommandProcessor,
                "Meta.CommandProcessor.Commands.Boss.BossUpdateSeasonInfoCommandProcessor")
