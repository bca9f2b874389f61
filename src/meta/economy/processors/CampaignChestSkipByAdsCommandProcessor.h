/*
 * Passes an ad skip for one chest key to the campaign chest manager, which Initialize has to fetch
 * from the locator before Process can use it.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::CampaignChest {

// Cuts a campaign chest's opening timer by one ad skip.
class CampaignChestSkipByAdsCommandProcessor final : public ICommandProcessor<CampaignChestSkipByAdsCommand>,
                                                     public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        campaignChests_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::CampaignChestManager>(serviceLocator);
    }

    CommandTask Process(const CampaignChestSkipByAdsCommand& command) override {
        // Only the key is passed on, so the length of the cut is decided in the manager, not here.
        // A command without a key reaches it as an empty string instead of failing at this point.
        campaignChests_->SkipTimeByAds(command.ChestConfigKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    // Shared ownership: the manager stays alive at least as long as this processor holds it.
    std::shared_ptr<::Meta::Managers::CampaignChestManager> campaignChests_;
};

}  // namespace Meta::CommandProcessor::Commands::CampaignChest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::CampaignChest::CampaignChestSkipByAdsCommandProcessor,
                "Meta.CommandProcessor.Commands.CampaignChest.CampaignChestSkipByAdsCommandProcessor")
