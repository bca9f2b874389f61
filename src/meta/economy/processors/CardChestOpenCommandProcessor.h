/*
 * Relays the chest key of an open command to the card chest service, which Initialize must have
 * looked up before the first Process call.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/CardChestService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::CardChest {

// Buys one card chest of the named row.
class CardChestOpenCommandProcessor final : public ICommandProcessor<CardChestOpenCommand>,
                                            public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::CardChestService>(serviceLocator);
    }

    CommandTask Process(const CardChestOpenCommand& command) override {
        // Price, payment and contents are not handled in this class; the service gets the key and
        // nothing else. An absent key becomes an empty string here, unlike the clan and offer
        // payout processors, which throw ArgumentNullException for theirs.
        service_->OpenCardChest(command.CardChestKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::CardChestService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::CardChest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::CardChest::CardChestOpenCommandProcessor,
                "Meta.CommandProcessor.Commands.CardChest.CardChestOpenCommandProcessor")
