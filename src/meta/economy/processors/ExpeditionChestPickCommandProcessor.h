/*
 * Passes the player's card choice to the expedition chest service, the same service type that
 * ExpeditionChestOpenLuckyCommandProcessor calls to open the chest.
 */
#pragma once

#include <memory>

#include "meta/economy/ExpeditionChestService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::ExpeditionChest {

// Takes one card off the expedition chest's table.
class ExpeditionChestPickCommandProcessor final : public ICommandProcessor<ExpeditionChestPickCommand>,
                                                  public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::ExpeditionChestService>(serviceLocator);
    }

    CommandTask Process(const ExpeditionChestPickCommand& command) override {
        // Both values are forwarded unread, in the order option first, lucky card second. Rules
        // such as whether a table is open or the option still lies on it have to be kept by the
        // service, since this class remembers nothing about earlier picks.
        service_->PickCard(command.Option, command.LuckyCardMeat);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ExpeditionChestService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::ExpeditionChest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::ExpeditionChest::ExpeditionChestPickCommandProcessor,
                "Meta.CommandProcessor.Commands.ExpeditionChest.ExpeditionChestPickCommandProcessor")
