/*
 * Looks up a squad by its id in the inventory and deletes it there, through the squads manager of
 * the base class.
 */
#pragma once

#include "meta/army/processors/SquadsCommandProcessor.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::Squads {

// An inventory squad dropped on the delete zone.
class SquadDeleteFromInventoryCommandProcessor final
    : public SquadsCommandProcessor<SquadDeleteFromInventoryCommand> {
public:
    CommandTask Process(const SquadDeleteFromInventoryCommand& command) override {
        // Search and delete both address the inventory, so the id is not looked for on the
        // battlefield. The braces make a list of one from the squad found.
        Squads().DeleteFromInventory({Squads().FindInInventory(command.SquadId)});
        return CommandTask::Completed();
    }
};

}  // namespace Meta::CommandProcessor::Commands::Squads

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Squads::SquadDeleteFromInventoryCommandProcessor,
                "Meta.CommandProcessor.Commands.Squads.SquadDeleteFromInventoryCommandProcessor")
