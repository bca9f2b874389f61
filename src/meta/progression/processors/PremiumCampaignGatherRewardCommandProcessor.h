/*
 * Routes a premium campaign claim to the PremiumCampaignService and completes when the service
 * returns.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/PremiumCampaignService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::PremiumCampaignRewards {

// Gathers premium campaign rewards for the target level in the command. The processor keeps no
// state apart from the service, so the outcome of a claim depends on the service and that level.
class PremiumCampaignGatherRewardCommandProcessor final
    : public ICommandProcessor<Meta::CommandProcessor::Commands::PremiumCampaignRewards::PremiumCampaignGatherRewardCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::PremiumCampaignService>(serviceLocator);
    }

    CommandTask Process(
        const Meta::CommandProcessor::Commands::PremiumCampaignRewards::PremiumCampaignGatherRewardCommand& command) override {
        // The level is not checked against any range here; an exception from the service ends the
        // command without a completed task.
        service_->GatherReward(command.TargetLevel);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::PremiumCampaignService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::PremiumCampaignRewards

EMBER_TYPE_NAME(
    Meta::CommandProcessor::Commands::PremiumCampaignRewards::PremiumCampaignGatherRewardCommandProcessor,
    "Meta.CommandProcessor.Commands.PremiumCampaignRewards.PremiumCampaignGatherRewardCommandProcessor")
