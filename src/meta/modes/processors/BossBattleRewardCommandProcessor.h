/*
 * Checks a boss battle result's signature and then pays it through the rewards manager, all within
 * one synchronous call. Initialize must have fetched both services before a command arrives.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Boss {

// Pays a boss battle from the server's signed finish result.
class BossBattleRewardCommandProcessor final : public ICommandProcessor<BossBattleRewardCommand>,
                                               public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        validator_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ISignatureValidator>(serviceLocator);
        rewards_ = ::Meta::Managers::Detail::Require<::Meta::Managers::BossRewardsManager>(serviceLocator);
    }

    CommandTask Process(const BossBattleRewardCommand& command) override {
        // The whole command is validated before any of its fields is used. ThrowIfFaulted turns a
        // failed check into an exception; without it the payout below would run on a refused
        // result.
        validator_->Validate(command).ThrowIfFaulted();
        // The timestamp comes from the command and not from a clock read here, so processing the
        // same command again hands the manager the same value.
        rewards_->ApplyBattleReward(command.BossConfigKey, command.Damage, command.IsPlayerWin, command.Timestamp,
                                    command.UseAds, command.UseX2, command.UseX4);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ISignatureValidator> validator_;
    std::shared_ptr<::Meta::Managers::BossRewardsManager> rewards_;
};

}  // namespace Meta::CommandProcessor::Commands::Boss

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Boss::BossBattleRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.Boss.BossBattleRewardCommandProcessor")
