#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats::Quests {

class CheatCompleteAllQuestsCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::Cheats::Quests::CheatCompleteAllQuestsCommand> {};

}  // namespace Meta::CommandProcessor::Commands::Cheats::Quests

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::Quests::CheatCompleteAllQuestsCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.Quests.CheatCompleteAllQuestsCommandProcessor")
