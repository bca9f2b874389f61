#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::Heroes {

class HeroesSetActiveCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::Heroes::HeroesSetActiveCommand> {};

}  // namespace Meta::CommandProcessor::Commands::Heroes

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Heroes::HeroesSetActiveCommandProcessor,
                "Meta.CommandProcessor.Commands.Heroes.HeroesSetActiveCommandProcessor")
