/*
 * Handles one command in two steps, validation and then activation, using two services that
 * Initialize fetches from the locator. Initialize has to run before Process, which uses both
 * pointers without testing them.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/IBattlePassArenaValidator.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::BattlePass {

// Activates the arena season the server announced, once the host has accepted its signature;
// a refused or unfinished check fails the command before the activation.
class BattlePassArenaActivateCommandProcessor final : public ICommandProcessor<BattlePassArenaActivateCommand>,
                                                      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        validator_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IBattlePassArenaValidator>(serviceLocator);
        battlePass_ = ::Meta::Managers::Detail::Require<::Meta::Managers::BattlePassArenaManager>(serviceLocator);
    }

    CommandTask Process(const BattlePassArenaActivateCommand& command) override {
        CommandTask validation = validator_->Validate(command.LinkId, command.Signature);
        // The test is false for a pending task as well as a failed one, and the task goes back to
        // the caller unchanged. Nothing is attached to it, so a check that succeeds later does not
        // trigger the activation.
        if (!validation.IsCompletedSuccessfully()) return validation;
        // The validator received the optional itself, but the manager takes a plain string: a
        // missing LinkId arrives here as an empty one.
        battlePass_->ActivateBattlePass(command.LinkId.value_or(std::string()), command.Number);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::IBattlePassArenaValidator> validator_;
    std::shared_ptr<::Meta::Managers::BattlePassArenaManager> battlePass_;
};

}  // namespace Meta::CommandProcessor::Commands::BattlePass

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::BattlePass::BattlePassArenaActivateCommandProcessor,
                "Meta.CommandProcessor.Commands.BattlePass.BattlePassArenaActivateCommandProcessor")
