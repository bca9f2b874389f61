/*
 * Removes an offer by key on a developer command. Initialize resolves the OfferService by its
 * class, and Process checks the key and passes it on. The service pointer is null until Initialize
 * has run, so that call comes first.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

class CheatsOfferRemoveCommandProcessor final : public ICommandProcessor<CheatsOfferRemoveCommand>,
                                                public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        offers_ = ::Meta::Managers::Detail::Require<::Meta::Managers::OfferService>(serviceLocator);
    }

    CommandTask Process(const CheatsOfferRemoveCommand& command) override {
        // An absent key may not be dereferenced, so the throw has to precede Remove; a key that is
        // present but empty passes this test and reaches the service.
        if (!command.OfferKey)
            throw Ember::ArgumentNullException("OfferKey");
        offers_->Remove(*command.OfferKey);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::OfferService> offers_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatsOfferRemoveCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatsOfferRemoveCommandProcessor")
