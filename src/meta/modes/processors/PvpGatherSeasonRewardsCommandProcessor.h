/*
 * Passes a claim for a finished arena season to PvpRewardManager, which Initialize resolves and
 * which must be there before Process runs. The season key, the requested reward types and the
 * change info travel together in one call. Process returns a completed task once that call has
 * returned.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/PvpRewardManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Pvp {

// Claims the end rewards of an arena season from the history.
class PvpGatherSeasonRewardsCommandProcessor final : public ICommandProcessor<PvpGatherSeasonRewardsCommand>,
                                                     public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        rewards_ = ::Meta::Managers::Detail::Require<::Meta::Managers::PvpRewardManager>(serviceLocator);
    }

    CommandTask Process(const PvpGatherSeasonRewardsCommand& command) override {
        // An absent season key is passed as an empty string; the other two arguments go through as
        // the command holds them.
        rewards_->GatherSeasonRewards(command.SeasonKey.value_or(std::string()), command.RewardTypes,
                                      command.ChangeInfo);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::PvpRewardManager> rewards_;
};

}  // namespace Meta::CommandProcessor::Commands::Pvp

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Pvp::PvpGatherSeasonRewardsCommandProcessor,
                "Meta.CommandProcessor.Commands.Pvp.PvpGatherSeasonRewardsCommandProcessor")
