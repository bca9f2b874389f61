#pragma once
// Shell: generated from the command catalogue (tools/meta/generate_commands.py),
// which rewrites this file while this line is here. Replace the shell by the real processor
// and delete this line when the feature is built.

#include "meta/state/CommandProcessorShell.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::DailyQuest {

class DailyQuestClaimRewardCommandProcessor final
    : public Meta::CommandProcessor::CommandProcessorShell<
          Meta::CommandProcessor::Commands::DailyQuest::DailyQuestClaimRewardCommand> {};

}  // namespace Meta::CommandProcessor::Commands::DailyQuest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::DailyQuest::DailyQuestClaimRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.DailyQuest.DailyQuestClaimRewardCommandProcessor")
