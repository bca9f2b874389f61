/*
 * Starts a lucky chest round by telling the lucky chest service to open its current chest;
 * LuckyChestPickCommandProcessor then continues the round through the same service type.
 */
#pragma once

#include <memory>

#include "meta/economy/LuckyChestService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::LuckyChest {

// Opens the current lucky chest: three cards on the table, nothing paid yet.
class LuckyChestOpenCommandProcessor final : public ICommandProcessor<LuckyChestOpenCommand>,
                                             public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::LuckyChestService>(serviceLocator);
    }

    CommandTask Process(const LuckyChestOpenCommand& command) override {
        (void)command;
        // The command is not read: which chest is current is known to the service alone. The cards
        // it lays out also have to be kept there, because the later pick command runs in another
        // processor that shares no field with this one.
        service_->OpenCurrentLuckyChest();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::LuckyChestService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::LuckyChest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::LuckyChest::LuckyChestOpenCommandProcessor,
                "Meta.CommandProcessor.Commands.LuckyChest.LuckyChestOpenCommandProcessor")
