#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats::Roulette {

class CheatsRouletteResetClaimedRewardsCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::Cheats::Roulette::CheatsRouletteResetClaimedRewardsCommand> {};

}  // namespace Meta::CommandProcessor::Commands::Cheats::Roulette

EMBER_TYPE_NAME(
    Meta::CommandProcessor::Commands::Cheats::Roulette::CheatsRouletteResetClaimedRewardsCommandProcessor,
    "Meta.CommandProcessor.Commands.Cheats.Roulette.CheatsRouletteResetClaimedRewardsCommandProcessor")
