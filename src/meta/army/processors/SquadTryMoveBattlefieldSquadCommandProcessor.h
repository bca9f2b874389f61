#pragma once

#include "meta/army/processors/SquadsCommandProcessor.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::Squads {

// A battlefield squad dropped on another cell: moved, merged, swapped, or left on a closed cell.
class SquadTryMoveBattlefieldSquadCommandProcessor final
    : public SquadsCommandProcessor<SquadTryMoveBattlefieldSquadCommand> {
public:
    CommandTask Process(const SquadTryMoveBattlefieldSquadCommand& command) override {
        Squads().TryMoveBattlefieldSquad(Squads().FindInBattlefield(command.SquadId), command.ToCellIndex);
        return CommandTask::Completed();
    }
};

}  // namespace Meta::CommandProcessor::Commands::Squads

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Squads::SquadTryMoveBattlefieldSquadCommandProcessor,
                "Meta.CommandProcessor.Commands.Squads.SquadTryMoveBattlefieldSquadCommandProcessor")
