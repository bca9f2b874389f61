#pragma once

#include "meta/army/processors/SquadsCommandProcessor.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::Squads {

// An inventory squad dropped on the grid: the cell under the drop, a merge there, the first
// free cell, else back to the end of the inventory.
class SquadMoveFromInventoryWithLogicCommandProcessor final
    : public SquadsCommandProcessor<SquadMoveFromInventoryWithLogicCommand> {
public:
    CommandTask Process(const SquadMoveFromInventoryWithLogicCommand& command) override {
        // Only an inventory squad: a battlefield one would be moved and then fail or stand twice.
        const auto squad = Squads().FindInInventory(command.SquadId);
        squad->FieldPosition = command.PriorityCell;
        Squads().RemoveFromInventory(squad);
        Squads().AddSquadWithLogic(squad, command.PriorityCell, command.AllowMerge);
        return CommandTask::Completed();
    }
};

}  // namespace Meta::CommandProcessor::Commands::Squads

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Squads::SquadMoveFromInventoryWithLogicCommandProcessor,
                "Meta.CommandProcessor.Commands.Squads.SquadMoveFromInventoryWithLogicCommandProcessor")
