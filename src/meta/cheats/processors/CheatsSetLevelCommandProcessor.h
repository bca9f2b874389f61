/*
 * Hands the level from a developer command to LevelService, which Initialize must have resolved
 * first because the pointer is null until then.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/LevelService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: moves the campaign to the given level.
class CheatsSetLevelCommandProcessor final : public ICommandProcessor<CheatsSetLevelCommand>,
                                             public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        levelService_ = ::Meta::Managers::Detail::Require<::Meta::Managers::LevelService>(serviceLocator);
    }

    CommandTask Process(const CheatsSetLevelCommand& command) override {
        // The number is passed on as it came, with no clamping at this point, so the range that is
        // accepted is the one SetLevel accepts. A command with Level 12 leads to SetLevel(12).
        levelService_->SetLevel(command.Level);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::LevelService> levelService_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatsSetLevelCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatsSetLevelCommandProcessor")
