/*
 * Swaps the battlefield squads for the ones listed in a developer command. Process turns the
 * command's entries into shared SquadData objects and gives the whole list to PlayerSquadsManager
 * in one call. Initialize has to run earlier to resolve that manager.
 */
#pragma once

#include <memory>

#include "meta/army/PlayerSquadsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/SquadData.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: replaces the squads on the battlefield.
class CheatsSquadReplaceBattlefieldCommandProcessor final
    : public ICommandProcessor<CheatsSquadReplaceBattlefieldCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        playerSquadsManager_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::PlayerSquadsManager>(serviceLocator);
    }

    CommandTask Process(const CheatsSquadReplaceBattlefieldCommand& command) override {
        ::Meta::Managers::PlayerSquadsManager::SquadList squads;
        // The final size is known, so reserving it spares the loop any reallocation.
        squads.reserve(command.Squads.size());
        // Each entry gets a new SquadData built from it, in command order, so the manager works on
        // separate objects and the const command stays as it was. No entries means an empty list
        // is passed on.
        for (const auto& squad : command.Squads)
            squads.push_back(std::make_shared<::Meta::Army::SquadData>(squad));
        playerSquadsManager_->ReplaceBattlefield(squads);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::PlayerSquadsManager> playerSquadsManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatsSquadReplaceBattlefieldCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatsSquadReplaceBattlefieldCommandProcessor")
