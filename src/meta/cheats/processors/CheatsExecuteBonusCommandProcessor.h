/*
 * Runs one bonus row on demand from a developer command. Initialize resolves the rule processor
 * and the config manager, and Process finds the row by key in the bonus table and hands it to the
 * processor. Initialize has to come first, as both pointers are null until it has run.
 */
#pragma once

#include <memory>
#include <string>

#include "config/IConfigManager.h"
#include "meta/cheats/processors/CheatTables.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/rules/IProcessor.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: runs a bonus row with no execution settings.
class CheatsExecuteBonusCommandProcessor final : public ICommandProcessor<CheatsExecuteBonusCommand>,
                                                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        processor_ = ::Meta::Managers::Detail::Require<::Meta::Command::IProcessor>(serviceLocator);
        configManager_ = ::Meta::Managers::Detail::Require<::Model::Configs::IConfigManager>(serviceLocator);
    }

    // A command without a key looks up the empty string through the same call as any other key.
    // What Execute returns is discarded, so it has no influence on the task handed back.
    CommandTask Process(const CheatsExecuteBonusCommand& command) override {
        (void)processor_->Execute(
            CheatTables::Row(configManager_->BonusTable(), command.BonusConfigKey.value_or(std::string())),
            nullptr);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Command::IProcessor> processor_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatsExecuteBonusCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatsExecuteBonusCommandProcessor")
