/*
 * Creates an offer by key on a developer command, through the OfferService that Initialize must
 * have resolved before Process runs.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

class CheatsOfferCreateCommandProcessor final : public ICommandProcessor<CheatsOfferCreateCommand>,
                                                public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        offers_ = ::Meta::Managers::Detail::Require<::Meta::Managers::OfferService>(serviceLocator);
    }

    CommandTask Process(const CheatsOfferCreateCommand& command) override {
        // The key is required here: the check stands before the dereference, so an absent key ends
        // in an exception naming the field and the offer service is not touched.
        if (!command.OfferKey)
            throw Ember::ArgumentNullException("OfferKey");
        // The second argument is fixed at -1, so the command has no say in it.
        offers_->CreateOffer(*command.OfferKey, -1);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::OfferService> offers_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatsOfferCreateCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatsOfferCreateCommandProcessor")
