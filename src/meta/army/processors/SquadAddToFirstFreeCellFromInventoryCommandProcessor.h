#pragma once

#include "meta/army/processors/SquadsCommandProcessor.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::Squads {

// A tapped inventory squad onto the first free cell; reported as moved even when none was free.
class SquadAddToFirstFreeCellFromInventoryCommandProcessor final
    : public SquadsCommandProcessor<SquadAddToFirstFreeCellFromInventoryCommand> {
public:
    CommandTask Process(const SquadAddToFirstFreeCellFromInventoryCommand& command) override {
        Squads().AddSquadToFirstFreeCell(Squads().FindInInventory(command.SquadId));
        return CommandTask::Completed();
    }
};

}  // namespace Meta::CommandProcessor::Commands::Squads

EMBER_TYPE_NAME(
    Meta::CommandProcessor::Commands::Squads::SquadAddToFirstFreeCellFromInventoryCommandProcessor,
    "Meta.CommandProcessor.Commands.Squads.SquadAddToFirstFreeCellFromInventoryCommandProcessor")
