#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands {

class CommunityAddVisitRewardCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::CommunityAddVisitRewardCommand> {};

}  // namespace Meta::CommandProcessor::Commands

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::CommunityAddVisitRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.CommunityAddVisitRewardCommandProcessor")
