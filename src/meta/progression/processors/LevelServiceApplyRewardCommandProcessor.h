#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Levels {

class LevelServiceApplyRewardCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::Levels::LevelServiceApplyRewardCommand> {};

}  // namespace Meta::CommandProcessor::Commands::Levels

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Levels::LevelServiceApplyRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.Levels.LevelServiceApplyRewardCommandProcessor")
