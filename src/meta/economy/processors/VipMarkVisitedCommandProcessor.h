#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/economy/EconomyCommands.h"

namespace Meta::CommandProcessor::Commands::Subscription {

class VipMarkVisitedCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::Subscription::VipMarkVisitedCommand> {};

}  // namespace Meta::CommandProcessor::Commands::Subscription

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Subscription::VipMarkVisitedCommandProcessor,
                "Meta.CommandProcessor.Commands.Subscription.VipMarkVisitedCommandProcessor")
