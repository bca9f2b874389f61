#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::CardChest {

class CardChestServiceSetCurrentCardCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::CardChest::CardChestServiceSetCurrentCardCommand> {};

}  // namespace Meta::CommandProcessor::Commands::CardChest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::CardChest::CardChestServiceSetCurrentCardCommandProcessor,
                "Meta.CommandProcessor.Commands.CardChest.CardChestServiceSetCurrentCardCommandProcessor")
