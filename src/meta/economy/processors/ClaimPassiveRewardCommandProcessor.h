/*
 * Triggers the payout of the idle chest through the passive reward manager, which Initialize
 * stores and each Process call then uses without looking it up again.
 */
#pragma once

#include <memory>

#include "meta/economy/PassiveRewardManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands {

// Empties the idle chest; an empty chest is no error.
class ClaimPassiveRewardCommandProcessor final : public ICommandProcessor<ClaimPassiveRewardCommand>,
                                                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        passiveRewardManager_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::PassiveRewardManager>(serviceLocator);
    }

    CommandTask Process(const ClaimPassiveRewardCommand& command) override {
        (void)command;
        // Nothing from the command is read, so the size of the reward is worked out behind this
        // call. The task below is completed whether or not there was something to claim; a caller
        // can't tell the two cases apart from it.
        passiveRewardManager_->ClaimReward();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::PassiveRewardManager> passiveRewardManager_;
};

}  // namespace Meta::CommandProcessor::Commands

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::ClaimPassiveRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.ClaimPassiveRewardCommandProcessor")
