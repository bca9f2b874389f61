/*
 * Delivers a purchased offer in two steps, validation and then payout, and completes only when
 * both went through. Initialize collects the validator and the payout service. Process sends the
 * offer key and the store id to the validator, and RequireAccepted turns a pending or faulted
 * answer into an exception.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/OfferPayoutServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/economy/processors/OfferCommandTasks.h"
#include "meta/state/ICommandProcessor.h"
#include "meta/state/IOfferScheduleValidator.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Offers {

// Pays out a granted in-app purchase once the host's purchase validator has accepted it: the
// command carries no proof of purchase of its own.
class OfferPayoutCommandProcessor final : public ICommandProcessor<OfferPayoutCommand>,
                                          public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        payout_ = ::Meta::Managers::Detail::Require<::Meta::Managers::OfferPayoutService>(serviceLocator);
        validator_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IOfferPurchaseValidator>(serviceLocator);
    }

    CommandTask Process(const OfferPayoutCommand& command) override {
        // Checked first because the key is dereferenced twice below.
        if (!command.OfferConfigKey) throw Ember::ArgumentNullException("OfferConfigKey");
        // Must stay ahead of Payout: a throw here is what keeps an unaccepted purchase from being
        // paid. A pending answer is not waited for but fails with "The offer purchase was not
        // validated in time". An absent sku is sent as an empty string.
        RequireAccepted(validator_->Validate(*command.OfferConfigKey, command.sku.value_or("")), "offer purchase");
        payout_->Payout(*command.OfferConfigKey);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::OfferPayoutService> payout_;
    std::shared_ptr<::Meta::Managers::IOfferPurchaseValidator> validator_;
};

}  // namespace Meta::CommandProcessor::Commands::Offers

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Offers::OfferPayoutCommandProcessor,
                "Meta.CommandProcessor.Commands.Offers.OfferPayoutCommandProcessor")
