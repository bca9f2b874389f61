#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/lifecycle/LifecycleCommands.h"

namespace Meta::CommandProcessor::Commands::Managers {

class InitializePlayerStateCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommand> {};

}  // namespace Meta::CommandProcessor::Commands::Managers

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommandProcessor,
                "Meta.CommandProcessor.Commands.Managers.InitializePlayerStateCommandProcessor")
