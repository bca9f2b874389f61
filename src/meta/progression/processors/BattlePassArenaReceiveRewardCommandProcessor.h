/*
 * Puts a host check in front of an arena pass claim. Initialize fetches the validator and the
 * manager, and Process asks the first and calls the second only on success. The manager receives
 * just the level and the gold flag, so the link id and the signature serve the check and go no
 * further.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/IBattlePassArenaValidator.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::BattlePass {

// Claims a level reward of the arena pass once the host has accepted the season's signature;
// a refused or unfinished check fails the command before the claim.
class BattlePassArenaReceiveRewardCommandProcessor final
    : public ICommandProcessor<BattlePassArenaReceiveRewardCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        validator_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IBattlePassArenaValidator>(serviceLocator);
        battlePass_ = ::Meta::Managers::Detail::Require<::Meta::Managers::BattlePassArenaManager>(serviceLocator);
    }

    CommandTask Process(const BattlePassArenaReceiveRewardCommand& command) override {
        CommandTask validation = validator_->Validate(command.BattlePassArenaLinkId, command.BattlePassArenaSignature);
        // The validator's own task goes back unchanged, so the caller sees its state; a task that
        // is still pending counts as not passed.
        if (!validation.IsCompletedSuccessfully()) return validation;
        // An exception from the claim leaves Process before a completed task can be returned.
        battlePass_->ReceiveReward(command.Level, command.IsGold);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::IBattlePassArenaValidator> validator_;
    std::shared_ptr<::Meta::Managers::BattlePassArenaManager> battlePass_;
};

}  // namespace Meta::CommandProcessor::Commands::BattlePass

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::BattlePass::BattlePassArenaReceiveRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.BattlePass.BattlePassArenaReceiveRewardCommandProcessor")
