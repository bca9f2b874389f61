#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/army/ArmyCommands.h"

namespace Meta::CommandProcessor::Commands::LocationSkins {

class LocationSkinsClearNewCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::LocationSkins::LocationSkinsClearNewCommand> {};

}  // namespace Meta::CommandProcessor::Commands::LocationSkins

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::LocationSkins::LocationSkinsClearNewCommandProcessor,
                "Meta.CommandProcessor.Commands.LocationSkins.LocationSkinsClearNewCommandProcessor")
