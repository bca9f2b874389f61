#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Library {

class LibraryCreateRewardsCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::Library::LibraryCreateRewardsCommand> {};

}  // namespace Meta::CommandProcessor::Commands::Library

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Library::LibraryCreateRewardsCommandProcessor,
                "Meta.CommandProcessor.Commands.Library.LibraryCreateRewardsCommandProcessor")
