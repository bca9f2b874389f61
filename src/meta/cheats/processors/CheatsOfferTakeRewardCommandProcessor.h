/*
 * Pays out an offer by key: Process finds the row in the offer table and lets the row itself grant
 * its reward. The row is given the service locator for that, so Initialize stores the locator's
 * address beside the config manager. Both members are null until Initialize has run.
 */
#pragma once

#include <memory>
#include <string>

#include "config/IConfigManager.h"
#include "config/economy/IOffer.h"
#include "meta/cheats/processors/CheatTables.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: grants an offer's content without a purchase.
class CheatsOfferTakeRewardCommandProcessor final : public ICommandProcessor<CheatsOfferTakeRewardCommand>,
                                                    public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        serviceLocator_ = &serviceLocator;
        configManager_ = ::Meta::Managers::Detail::Require<::Model::Configs::IConfigManager>(serviceLocator);
    }

    CommandTask Process(const CheatsOfferTakeRewardCommand& command) override {
        // An absent key becomes the empty string, so the table lookup decides what happens to it.
        CheatTables::Row(configManager_->OfferTable(), command.OfferKey.value_or(std::string()))
            .TakeReward(*serviceLocator_);
        return CommandTask::Completed();
    }

private:
    // Borrowed, not owned: the locator has to outlive this processor, because Process dereferences
    // the address on each call.
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatsOfferTakeRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatsOfferTakeRewardCommandProcessor")
