/*
 * Pushes one quest forward through the quest manager. Process unpacks the optional quest id and
 * forwards it with the amount, on the manager stored by Initialize.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/QuestManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats::Quests {

// Developer command: adds progress to one active quest.
class CheatSetQuestProgressCommandProcessor final : public ICommandProcessor<CheatSetQuestProgressCommand>,
                                                    public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        questManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::QuestManager>(serviceLocator);
    }

    CommandTask Process(const CheatSetQuestProgressCommand& command) override {
        // Despite the command's name this adds and does not overwrite: for a quest at 3, an amount
        // of 2 asks for two more, not for a total of 2. A missing QuestId is passed as an empty
        // string.
        questManager_->IncreaseProgress(command.QuestId.value_or(std::string()), command.ProgressAmount);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::QuestManager> questManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats::Quests

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::Quests::CheatSetQuestProgressCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.Quests.CheatSetQuestProgressCommandProcessor")
