/*
 * Pays an arena battle in two stages: the signature validator judges the whole command, then
 * PvpRewardManager turns its fields into a payout. Both services are resolved in Initialize, which
 * must run before Process.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/modes/PvpRewardManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Pvp {

// Pays an arena battle from the server's signed verdict.
class PvpBattleRewardCommandProcessor final : public ICommandProcessor<PvpBattleRewardCommand>,
                                              public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        validator_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ISignatureValidator>(serviceLocator);
        rewards_ = ::Meta::Managers::Detail::Require<::Meta::Managers::PvpRewardManager>(serviceLocator);
    }

    CommandTask Process(const PvpBattleRewardCommand& command) override {
        // This must stay ahead of the payout: a faulted check throws here, so the reward manager
        // is not called for that command.
        validator_->Validate(command).ThrowIfFaulted();
        // The fields come from the same command object that was just validated. Changing or
        // replacing a value in between would pay something the signature check has not seen.
        rewards_->ApplyBattleReward(command.CoinsFromBattle, command.IsPlayerWin, command.BattleNumber,
                                    command.BattleEndAt, command.UseAds, command.UseX2, command.UseX4,
                                    command.ArenaBattleType);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ISignatureValidator> validator_;
    std::shared_ptr<::Meta::Managers::PvpRewardManager> rewards_;
};

}  // namespace Meta::CommandProcessor::Commands::Pvp

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Pvp::PvpBattleRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.Pvp.PvpBattleRewardCommandProcessor")
