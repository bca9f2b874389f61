/*
 * Passes the x2 coins setting of a command to the player manager held by the base class.
 */
#pragma once

#include "meta/army/processors/PlayerCommandProcessor.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::Player {

class SetUseX2CoinsCommandProcessor final : public PlayerCommandProcessor<SetUseX2CoinsCommand> {
public:
    CommandTask Process(const SetUseX2CoinsCommand& command) override {
        // Use goes through unchanged, and this call touches no x4 setting itself. The base's
        // Initialize must have run.
        PlayerManager().SetUseX2(command.Use);
        return CommandTask::Completed();
    }
};

}  // namespace Meta::CommandProcessor::Commands::Player

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Player::SetUseX2CoinsCommandProcessor,
                "Meta.CommandProcessor.Commands.Player.SetUseX2CoinsCommandProcessor")
