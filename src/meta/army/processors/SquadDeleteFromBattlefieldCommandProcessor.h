/*
 * Looks up a squad by its id on the battlefield and deletes it there, both through the squads
 * manager of the base class.
 */
#pragma once

#include "meta/army/processors/SquadsCommandProcessor.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::Squads {

// A battlefield squad dropped on the delete zone.
class SquadDeleteFromBattlefieldCommandProcessor final
    : public SquadsCommandProcessor<SquadDeleteFromBattlefieldCommand> {
public:
    CommandTask Process(const SquadDeleteFromBattlefieldCommand& command) override {
        // The lookup runs first, as the argument of the delete, and the braces wrap its one result
        // into a list. Both calls must stay on the battlefield side.
        Squads().DeleteFromBattlefield({Squads().FindInBattlefield(command.SquadId)});
        return CommandTask::Completed();
    }
};

}  // namespace Meta::CommandProcessor::Commands::Squads

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Squads::SquadDeleteFromBattlefieldCommandProcessor,
                "Meta.CommandProcessor.Commands.Squads.SquadDeleteFromBattlefieldCommandProcessor")
