/*
 * Tells the one-time offer service to remove the offers it currently has, using the pointer that
 * Initialize must set first.
 */
#pragma once

#include <memory>

#include "meta/economy/OfferPayoutServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Offers {

class OneTimeOfferRemoveCommandProcessor final : public ICommandProcessor<OneTimeOfferRemoveCommand>,
                                                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        oneTime_ = ::Meta::Managers::Detail::Require<::Meta::Managers::OneTimeOfferService>(serviceLocator);
    }

    // The parameter has no name because nothing in the command is used: there is no way to pick a
    // single offer here. The choice of what counts as existing is made inside
    // RemoveExistingOffers, and Process completes once that call returns.
    CommandTask Process(const OneTimeOfferRemoveCommand&) override {
        oneTime_->RemoveExistingOffers();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::OneTimeOfferService> oneTime_;
};

}  // namespace Meta::CommandProcessor::Commands::Offers

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Offers::OneTimeOfferRemoveCommandProcessor,
                "Meta.CommandProcessor.Commands.Offers.OneTimeOfferRemoveCommandProcessor")
