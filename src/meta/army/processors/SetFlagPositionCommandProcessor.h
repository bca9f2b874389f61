/*
 * Stores the flag position sent in a command through the player manager, which the base class
 * fetches in its Initialize.
 */
#pragma once

#include "meta/army/processors/PlayerCommandProcessor.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::Player {

class SetFlagPositionCommandProcessor final : public PlayerCommandProcessor<SetFlagPositionCommand> {
public:
    CommandTask Process(const SetFlagPositionCommand& command) override {
        // Needs the base's Initialize to have run. The position is passed on unchanged, with no
        // bounds applied here.
        PlayerManager().SetFlagPosition(command.Position);
        return CommandTask::Completed();
    }
};

}  // namespace Meta::CommandProcessor::Commands::Player

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Player::SetFlagPositionCommandProcessor,
                "Meta.CommandProcessor.Commands.Player.SetFlagPositionCommandProcessor")
