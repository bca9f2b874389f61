/*
 * Answers a claim command for a hero collection by asking the collection service to claim its
 * rewards, all in one call.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/army/HeroCollectionService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::HeroCollection {

class HeroCollectionClaimRewardCommandProcessor final
    : public ICommandProcessor<HeroCollectionClaimRewardCommand>,
      public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        collections_ = ::Meta::Managers::Detail::Require<::Meta::Managers::HeroCollectionService>(serviceLocator);
    }

    CommandTask Process(const HeroCollectionClaimRewardCommand& command) override {
        // A missing collection id reaches the service as an empty string rather than failing here.
        // The command names a collection and no single reward, so a sender cannot pick one out
        // through this path.
        collections_->ClaimRewardsAll(command.HeroCollectionId.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    // Shared ownership keeps the service alive for as long as this processor exists; the pointer
    // is null before Initialize.
    std::shared_ptr<::Meta::Managers::HeroCollectionService> collections_;
};

}  // namespace Meta::CommandProcessor::Commands::HeroCollection

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::HeroCollection::HeroCollectionClaimRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.HeroCollection.HeroCollectionClaimRewardCommandProcessor")
