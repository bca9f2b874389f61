#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Offers {

class OneTimeOfferRemoveCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::Offers::OneTimeOfferRemoveCommand> {};

}  // namespace Meta::CommandProcessor::Commands::Offers

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Offers::OneTimeOfferRemoveCommandProcessor,
                "Meta.CommandProcessor.Commands.Offers.OneTimeOfferRemoveCommandProcessor")
