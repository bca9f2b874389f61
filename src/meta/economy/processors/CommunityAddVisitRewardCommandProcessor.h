/*
 * Asks the community service to pay its visit reward, using the pointer Initialize stored and no
 * data from the command.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/economy/CommunityService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands {

// Pays the community page's visit reward once per unlock.
class CommunityAddVisitRewardCommandProcessor final
    : public ICommandProcessor<CommunityAddVisitRewardCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::CommunityService>(serviceLocator);
    }

    CommandTask Process(const CommunityAddVisitRewardCommand& command) override {
        (void)command;
        // The once-per-unlock rule is not kept in this class, which has no state but the service
        // pointer. Each command therefore reaches ApplyVisitReward, and repeated commands depend
        // on the service to hold back a second payment.
        service_->ApplyVisitReward();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::CommunityService> service_;
};

}  // namespace Meta::CommandProcessor::Commands

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::CommunityAddVisitRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.CommunityAddVisitRewardCommandProcessor")
