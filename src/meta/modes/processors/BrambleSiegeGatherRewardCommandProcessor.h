/*
 * Passes a reward claim for a siege chapter to the siege service and completes in the same call.
 * Initialize must set service_ before the first claim is processed.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/BrambleSiegeService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::BrambleSiege {

class BrambleSiegeGatherRewardCommandProcessor final
    : public ICommandProcessor<Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeGatherRewardCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::BrambleSiegeService>(serviceLocator);
    }

    CommandTask Process(const Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeGatherRewardCommand& command) override {
        // Chapter key, content level and premium flag together say which reward is claimed, and
        // the last two are passed on unchanged. A missing chapter key arrives as an empty string.
        // Whether the claim is allowed is for the service to decide, since nothing is checked
        // here.
        service_->GatherReward(command.ChapterKey.value_or(std::string()), command.ContentLevel, command.IsPremium);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::BrambleSiegeService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::BrambleSiege

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeGatherRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.BrambleSiege.BrambleSiegeGatherRewardCommandProcessor")
