/*
 * Turns the reset command into a single call on the arena battle pass manager, which Initialize
 * must have fetched first.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::BattlePass {

// Drops the arena season when the server's season has no battle pass.
class BattlePassArenaResetCommandProcessor final : public ICommandProcessor<BattlePassArenaResetCommand>,
                                                   public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        battlePass_ = ::Meta::Managers::Detail::Require<::Meta::Managers::BattlePassArenaManager>(serviceLocator);
    }

    // The parameter has no name because nothing in the command is read. Process has no condition
    // of its own, so each command that reaches it resets the season.
    CommandTask Process(const BattlePassArenaResetCommand&) override {
        battlePass_->Reset();
        return CommandTask::Completed();
    }

private:
    // Null until Initialize runs, and Process dereferences it without a check.
    std::shared_ptr<::Meta::Managers::BattlePassArenaManager> battlePass_;
};

}  // namespace Meta::CommandProcessor::Commands::BattlePass

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::BattlePass::BattlePassArenaResetCommandProcessor,
                "Meta.CommandProcessor.Commands.BattlePass.BattlePassArenaResetCommandProcessor")
