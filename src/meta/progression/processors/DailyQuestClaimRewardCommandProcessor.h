/*
 * Hands a quest claim to the DailyQuestManager, with the quest type telling it which group the key
 * belongs to.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::DailyQuest {

// Claims a daily or special quest's reward for the group the command names.
class DailyQuestClaimRewardCommandProcessor final : public ICommandProcessor<DailyQuestClaimRewardCommand>,
                                                    public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        dailyQuestManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::DailyQuestManager>(serviceLocator);
    }

    CommandTask Process(const DailyQuestClaimRewardCommand& command) override {
        // A null key becomes an empty string, while the type goes through as sent. Process makes
        // no check of its own, so a claim is refused by an exception from the manager, which skips
        // the completed task below.
        dailyQuestManager_->ClaimReward(command.QuestKey.value_or(""), command.QuestType);
        return CommandTask::Completed();
    }

private:
    // Null before Initialize; Process relies on it being set.
    std::shared_ptr<::Meta::Managers::DailyQuestManager> dailyQuestManager_;
};

}  // namespace Meta::CommandProcessor::Commands::DailyQuest

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::DailyQuest::DailyQuestClaimRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.DailyQuest.DailyQuestClaimRewardCommandProcessor")
