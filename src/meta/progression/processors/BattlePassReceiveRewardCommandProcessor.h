/*
 * Passes the level and the gold flag of a claim to the regular battle pass manager and reports
 * completion when the call returns.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::BattlePass {

// Claims a level reward of the regular pass.
class BattlePassReceiveRewardCommandProcessor final : public ICommandProcessor<BattlePassReceiveRewardCommand>,
                                                      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        battlePass_ = ::Meta::Managers::Detail::Require<::Meta::Managers::BattlePassManager>(serviceLocator);
    }

    // Unlike the arena claim, this one has no validator step, so the manager is called at once.
    // Whatever it throws passes through to the caller, and the completed task is returned only
    // after a normal return.
    CommandTask Process(const BattlePassReceiveRewardCommand& command) override {
        battlePass_->ReceiveReward(command.Level, command.IsGold);
        return CommandTask::Completed();
    }

private:
    // Set by Initialize, which has to run before the first Process.
    std::shared_ptr<::Meta::Managers::BattlePassManager> battlePass_;
};

}  // namespace Meta::CommandProcessor::Commands::BattlePass

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::BattlePass::BattlePassReceiveRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.BattlePass.BattlePassReceiveRewardCommandProcessor")
