/*
 * Completes the active quests in one go by calling the quest manager that Initialize took from the
 * locator. Process does no filtering of its own, so which quests count as active is decided by the
 * manager.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/QuestManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats::Quests {

// Developer command: fills every active quest's progress.
class CheatCompleteAllQuestsCommandProcessor final : public ICommandProcessor<CheatCompleteAllQuestsCommand>,
                                                     public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        questManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::QuestManager>(serviceLocator);
    }

    CommandTask Process(const CheatCompleteAllQuestsCommand& /*command*/) override {
        // The completed task is returned only after this call comes back, so an exception thrown
        // in it goes straight to the caller of Process.
        questManager_->CompleteAllQuests();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::QuestManager> questManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats::Quests

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::Quests::CheatCompleteAllQuestsCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.Quests.CheatCompleteAllQuestsCommandProcessor")
