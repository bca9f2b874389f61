/*
 * Turns a clan-points cheat into one Add call on the quest point watcher found through the service
 * locator. Initialize has to come before Process, which goes through the pointer set there.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: credits clan points through the host's watcher.
class CheatAddClanPointsCommandProcessor final : public ICommandProcessor<CheatAddClanPointsCommand>,
                                                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        clanPointsWatcher_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::IQuestPointWatcher>(serviceLocator);
    }

    CommandTask Process(const CheatAddClanPointsCommand& command) override {
        // Points goes on exactly as the command holds it, sign included; a limit on the amount
        // would have to come from the watcher's Add.
        clanPointsWatcher_->Add(command.Points);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::IQuestPointWatcher> clanPointsWatcher_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatAddClanPointsCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatAddClanPointsCommandProcessor")
