/*
 * Continues a lucky chest round by forwarding the chosen option to the lucky chest service, which
 * Initialize has to provide first.
 */
#pragma once

#include <memory>

#include "meta/economy/LuckyChestService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::LuckyChest {

// Takes one card off the lucky chest's table.
class LuckyChestPickCommandProcessor final : public ICommandProcessor<LuckyChestPickCommand>,
                                             public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::LuckyChestService>(serviceLocator);
    }

    CommandTask Process(const LuckyChestPickCommand& command) override {
        // Depends on the table that LuckyChestOpenCommandProcessor had the service lay out, so an
        // open command comes before a pick. The arguments match those of the expedition pick, but
        // the service is a different one, and the two tables are handled apart.
        service_->PickCard(command.Option, command.LuckyCardMeat);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::LuckyChestService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::LuckyChest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::LuckyChest::LuckyChestPickCommandProcessor,
                "Meta.CommandProcessor.Commands.LuckyChest.LuckyChestPickCommandProcessor")
