#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Pvp {

class PvpBattleRewardCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommand> {};

}  // namespace Meta::CommandProcessor::Commands::Pvp

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.Pvp.PvpBattleRewardCommandProcessor")
