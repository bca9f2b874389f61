/*
 * Creates a squad from the command's unit and level and gives it to the player. One manager
 * supplies the id and remembers which units have been found, the other places the finished squad.
 * Initialize must have stored both before Process runs.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/SquadData.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: grants a new squad. The id counter advances (and the unit may be marked found)
// even when placing the squad then fails.
class CheatSquadAddNewCommandProcessor final : public ICommandProcessor<CheatSquadAddNewCommand>,
                                               public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        playerSquadsManager_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::PlayerSquadsManager>(serviceLocator);
        squadsManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::SquadsManager>(serviceLocator);
    }

    CommandTask Process(const CheatSquadAddNewCommand& command) override {
        // Each grant draws its id from the counter in the squads manager, the first step of the
        // command.
        const int32_t id = squadsManager_->GetNextDataIdCounter();
        const std::string unitKey = command.UnitKey.value_or(std::string());
        auto squad = std::make_shared<::Meta::Army::SquadData>(id, unitKey, command.Level, 0);
        // The check keeps FoundNewSquad from being called again for a unit that is already found,
        // so a second grant of the same unit skips it.
        if (!squadsManager_->SquadIsFound(unitKey))
            squadsManager_->FoundNewSquad(unitKey);
        // The target cell and the merge permission go along unchanged, so where the squad ends up,
        // or whether it merges, is decided in AddNewSquad.
        playerSquadsManager_->AddNewSquad(squad, command.PriorityCell, command.AllowMerge);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::PlayerSquadsManager> playerSquadsManager_;
    std::shared_ptr<::Meta::Managers::SquadsManager> squadsManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatSquadAddNewCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatSquadAddNewCommandProcessor")
