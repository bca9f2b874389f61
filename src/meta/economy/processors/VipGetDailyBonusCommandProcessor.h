/*
 * Requests the daily bonus of one subscription from the VIP service, after checking that the
 * command names the subscription.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/economy/VipService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Subscription {

// Claims the subscription's daily bonus; one not due, or of an ended subscription, is ignored.
class VipGetDailyBonusCommandProcessor final : public ICommandProcessor<VipGetDailyBonusCommand>,
                                               public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        vipService_ = ::Meta::Managers::Detail::Require<::Meta::Managers::VipService>(serviceLocator);
    }

    CommandTask Process(const VipGetDailyBonusCommand& command) override {
        // A missing key is an error, while a bonus that is not due is not: the first throws here,
        // the second passes quietly through TryGetBonus.
        if (!command.SubscriptionKey) {
            throw Ember::ArgumentNullException("SubscriptionKey");
        }
        // No result is looked at, so the completed task doesn't say whether a bonus was paid. Code
        // that needs to know has to look at the state of the service.
        vipService_->TryGetBonus(*command.SubscriptionKey);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::VipService> vipService_;
};

}  // namespace Meta::CommandProcessor::Commands::Subscription

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Subscription::VipGetDailyBonusCommandProcessor,
                "Meta.CommandProcessor.Commands.Subscription.VipGetDailyBonusCommandProcessor")
