/*
 * Turns an open command into one call on the campaign chest manager, with a missing chest key
 * passed as an empty string; the manager pointer is set in Initialize, which must come before
 * Process.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands {

// Opens the waiting campaign chest of a kind; with none waiting, completes and changes nothing.
class CampaignChestOpenCommandProcessor final : public ICommandProcessor<CampaignChestOpenCommand>,
                                                public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        campaignChests_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::CampaignChestManager>(serviceLocator);
    }

    CommandTask Process(const CampaignChestOpenCommand& command) override {
        // The key is optional in the command, and value_or keeps its absence from throwing here,
        // so the manager decides what an empty key means. Whatever it throws goes straight to the
        // caller of Process.
        campaignChests_->OpenBox(command.CampaignChestConfigKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::CampaignChestManager> campaignChests_;
};

}  // namespace Meta::CommandProcessor::Commands

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::CampaignChestOpenCommandProcessor,
                "Meta.CommandProcessor.Commands.CampaignChestOpenCommandProcessor")
