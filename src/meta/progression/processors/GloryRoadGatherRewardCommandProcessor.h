#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::GloryRoad {

class GloryRoadGatherRewardCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::GloryRoad::GloryRoadGatherRewardCommand> {};

}  // namespace Meta::CommandProcessor::Commands::GloryRoad

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::GloryRoad::GloryRoadGatherRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.GloryRoad.GloryRoadGatherRewardCommandProcessor")
