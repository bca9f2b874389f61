/*
 * Passes a boss season's reward claim to the rewards manager and completes in the same call. The
 * processor keeps no claim state of its own, so the rule against paying a season twice belongs to
 * the manager. Initialize must set rewards_ first.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Boss {

// Pays a boss season's reward once.
class BossSeasonRewardCommandProcessor final : public ICommandProcessor<BossSeasonRewardCommand>,
                                               public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        rewards_ = ::Meta::Managers::Detail::Require<::Meta::Managers::BossRewardsManager>(serviceLocator);
    }

    CommandTask Process(const BossSeasonRewardCommand& command) override {
        // The season number selects the season, and ChangeInfo travels with it unchanged. If the
        // manager throws, no completed task is returned.
        rewards_->ApplySeasonReward(command.SeasonNumber, command.ChangeInfo);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::BossRewardsManager> rewards_;
};

}  // namespace Meta::CommandProcessor::Commands::Boss

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Boss::BossSeasonRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.Boss.BossSeasonRewardCommandProcessor")
