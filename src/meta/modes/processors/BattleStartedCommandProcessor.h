/*
 * Reports the start of a battle to the level analytics and completes in the same call. Initialize
 * must run first, since analytics_ is empty until it does.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Battle {

// Counts a started battle of the mode; a mode without a counter changes nothing.
class BattleStartedCommandProcessor final : public ICommandProcessor<BattleStartedCommand>,
                                            public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        analytics_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::LevelAnalyticsManager>(serviceLocator);
    }

    CommandTask Process(const BattleStartedCommand& command) override {
        // The mode is the one field passed on; nothing here filters or translates it, so deciding
        // which modes have a counter stays with the manager. An exception from this call leaves
        // Process before the completed task is returned.
        analytics_->OnGamesStarted(command.Mode);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::LevelAnalyticsManager> analytics_;
};

}  // namespace Meta::CommandProcessor::Commands::Battle

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Battle::BattleStartedCommandProcessor,
                "Meta.CommandProcessor.Commands.Battle.BattleStartedCommandProcessor")
