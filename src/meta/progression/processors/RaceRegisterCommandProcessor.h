#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Race {

class RaceRegisterCommandProcessor final : public Meta::CommandProcessor::CommandProcessorShell<
                                               Meta::CommandProcessor::Commands::Race::RaceRegisterCommand> {
};

}  // namespace Meta::CommandProcessor::Commands::Race

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Race::RaceRegisterCommandProcessor,
                "Meta.CommandProcessor.Commands.Race.RaceRegisterCommandProcessor")
