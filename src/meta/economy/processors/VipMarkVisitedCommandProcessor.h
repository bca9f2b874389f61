/*
 * Goes through the subscription keys of a command and has the VIP service mark them visited one at
 * a time.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/economy/VipService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Subscription {

// Marks each listed subscription visited, in order.
class VipMarkVisitedCommandProcessor final : public ICommandProcessor<VipMarkVisitedCommand>,
                                             public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        vipService_ = ::Meta::Managers::Detail::Require<::Meta::Managers::VipService>(serviceLocator);
    }

    CommandTask Process(const VipMarkVisitedCommand& command) override {
        // An empty list makes no call and still completes. Duplicates are not filtered: keys a, b,
        // a give three calls, the last one for a again. If a call throws, the loop stops there,
        // with the earlier keys already handed to the service and the later ones untouched.
        for (const std::string& key : command.SubscriptionKeys) {
            vipService_->MarkSubscriptionVisited(key);
        }
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::VipService> vipService_;
};

}  // namespace Meta::CommandProcessor::Commands::Subscription

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Subscription::VipMarkVisitedCommandProcessor,
                "Meta.CommandProcessor.Commands.Subscription.VipMarkVisitedCommandProcessor")
