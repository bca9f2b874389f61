/*
 * Passes the x4 coins setting of a command to the player manager held by the base class.
 */
#pragma once

#include "meta/army/processors/PlayerCommandProcessor.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::Player {

class SetUseX4CoinsCommandProcessor final : public PlayerCommandProcessor<SetUseX4CoinsCommand> {
public:
    CommandTask Process(const SetUseX4CoinsCommand& command) override {
        // The counterpart of the x2 processor, with its own setter; a sender that wants both
        // settings changed sends both commands.
        PlayerManager().SetUseX4(command.Use);
        return CommandTask::Completed();
    }
};

}  // namespace Meta::CommandProcessor::Commands::Player

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Player::SetUseX4CoinsCommandProcessor,
                "Meta.CommandProcessor.Commands.Player.SetUseX4CoinsCommandProcessor")
