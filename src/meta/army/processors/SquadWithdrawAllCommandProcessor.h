/*
 * Answers the withdraw-all command with one call on the player's squads. The base class supplies
 * Initialize and the Squads() accessor, so Initialize must have run before Process reaches for the
 * squads.
 */
#pragma once

#include "meta/army/processors/SquadsCommandProcessor.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::Squads {

// Every battlefield squad back to the inventory.
class SquadWithdrawAllCommandProcessor final : public SquadsCommandProcessor<SquadWithdrawAllCommand> {
public:
    CommandTask Process(const SquadWithdrawAllCommand&) override {
        Squads().WithdrawAll();
        return CommandTask::Completed();
    }
};

}  // namespace Meta::CommandProcessor::Commands::Squads

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Squads::SquadWithdrawAllCommandProcessor,
                "Meta.CommandProcessor.Commands.Squads.SquadWithdrawAllCommandProcessor")
