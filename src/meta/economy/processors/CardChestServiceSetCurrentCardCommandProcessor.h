/*
 * Stores a popup's card position in the card chest service by forwarding the index from the
 * command; Initialize has to supply the service first.
 */
#pragma once

#include <memory>

#include "meta/economy/CardChestService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::CardChest {

// Remembers the card the card shop popup shows.
class CardChestServiceSetCurrentCardCommandProcessor final
    : public ICommandProcessor<CardChestServiceSetCurrentCardCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::CardChestService>(serviceLocator);
    }

    CommandTask Process(const CardChestServiceSetCurrentCardCommand& command) override {
        // The index goes on exactly as it was received, with no range applied here, so a rule
        // about valid positions belongs in SetCurrentCardIndex. Since the value is kept by the
        // service and not by this class, the processor itself carries nothing over between
        // commands.
        service_->SetCurrentCardIndex(command.CurrentIndex);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::CardChestService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::CardChest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::CardChest::CardChestServiceSetCurrentCardCommandProcessor,
                "Meta.CommandProcessor.Commands.CardChest.CardChestServiceSetCurrentCardCommandProcessor")
