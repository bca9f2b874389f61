/*
 * Forwards a finished arena battle to the runner and returns the runner's own task, so the
 * command's outcome is that of the run. Initialize has to come before the first Process, because
 * runner_ is empty until then.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Battle {

// Hands a finished arena battle to the runner for re-simulation; a cancelled one never reaches it.
class ArenaBattleFinishedCommandProcessor final : public ICommandProcessor<ArenaBattleFinishedCommand>,
                                                  public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        runner_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IArenaBattleRunner>(serviceLocator);
    }

    CommandTask Process(const ArenaBattleFinishedCommand& command) override {
        // The early return stands before the runner is touched, so a cancelled battle completes at
        // once and its win flag, step count and input are not read.
        if (command.IsCancelled)
            return CommandTask::Completed();
        return runner_->RunBattle(command.BattleToken, command.IsWin, command.StepsCount, command.UserInput,
                                  command.AdditionalInfo);
    }

private:
    std::shared_ptr<::Meta::Managers::IArenaBattleRunner> runner_;
};

}  // namespace Meta::CommandProcessor::Commands::Battle

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Battle::ArenaBattleFinishedCommandProcessor,
                "Meta.CommandProcessor.Commands.Battle.ArenaBattleFinishedCommandProcessor")
