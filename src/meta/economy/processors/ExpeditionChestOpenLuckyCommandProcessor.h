/*
 * Forwards a faction key to the expedition chest service so that it opens that faction's lucky
 * chest. The command type lives in the neighbouring Expedition namespace, so a using declaration
 * brings it into this one. Initialize must run before Process.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ExpeditionChestService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::ExpeditionChest {

using Meta::CommandProcessor::Commands::Expedition::ExpeditionChestOpenLuckyCommand;

// Claims a faction's expedition chest.
class ExpeditionChestOpenLuckyCommandProcessor final
    : public ICommandProcessor<ExpeditionChestOpenLuckyCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::ExpeditionChestService>(serviceLocator);
    }

    CommandTask Process(const ExpeditionChestOpenLuckyCommand& command) override {
        // A missing faction key becomes an empty string, which leaves its handling to the service.
        // Whether the chest may be claimed is also settled there, as nothing is checked here.
        service_->OpenFactionLuckyChest(command.FactionKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ExpeditionChestService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::ExpeditionChest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::ExpeditionChest::ExpeditionChestOpenLuckyCommandProcessor,
                "Meta.CommandProcessor.Commands.ExpeditionChest.ExpeditionChestOpenLuckyCommandProcessor")
