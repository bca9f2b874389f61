/*
 * Hands the campaign chest manager a request to activate whatever chests are ready, through a
 * pointer that Initialize looks up once and Process uses directly, so Initialize has to run before
 * the first command.
 */
#pragma once

#include <memory>

#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::CampaignChest {

// Announces the campaign chests whose opening timer has ended.
class CampaignChestActivateCommandProcessor final : public ICommandProcessor<CampaignChestActivateCommand>,
                                                    public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        campaignChests_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::CampaignChestManager>(serviceLocator);
    }

    CommandTask Process(const CampaignChestActivateCommand& command) override {
        (void)command;
        // The command is ignored because the manager picks the chests itself. The call is
        // synchronous: an exception leaves Process at once, and the completed task below is
        // returned only after normal work.
        campaignChests_->ActivateAvailableChests();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::CampaignChestManager> campaignChests_;
};

}  // namespace Meta::CommandProcessor::Commands::CampaignChest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::CampaignChest::CampaignChestActivateCommandProcessor,
                "Meta.CommandProcessor.Commands.CampaignChest.CampaignChestActivateCommandProcessor")
