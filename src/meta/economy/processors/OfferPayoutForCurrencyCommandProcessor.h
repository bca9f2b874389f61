/*
 * Pays out an offer together with the currency change info from the command, after checking that
 * the command names an offer.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/OfferPayoutServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Offers {

class OfferPayoutForCurrencyCommandProcessor final : public ICommandProcessor<OfferPayoutForCurrencyCommand>,
                                                     public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        payout_ = ::Meta::Managers::Detail::Require<::Meta::Managers::OfferPayoutService>(serviceLocator);
    }

    CommandTask Process(const OfferPayoutForCurrencyCommand& command) override {
        if (!command.OfferConfigKey) throw Ember::ArgumentNullException("OfferConfigKey");
        // Shares OfferPayoutService with OfferPayoutCommandProcessor, but passes the change info
        // as a second argument and uses no purchase validator. A change to Payout therefore has to
        // be checked against both processors. The key is dereferenced here, which the check above
        // makes valid.
        payout_->Payout(*command.OfferConfigKey, command.CurrencyChangeInfo);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::OfferPayoutService> payout_;
};

}  // namespace Meta::CommandProcessor::Commands::Offers

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Offers::OfferPayoutForCurrencyCommandProcessor,
                "Meta.CommandProcessor.Commands.Offers.OfferPayoutForCurrencyCommandProcessor")
