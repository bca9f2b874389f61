#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Boss {

class BossFinishBattleCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::Boss::BossFinishBattleCommand> {};

}  // namespace Meta::CommandProcessor::Commands::Boss

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Boss::BossFinishBattleCommandProcessor,
                "Meta.CommandProcessor.Commands.Boss.BossFinishBattleCommandProcessor")
