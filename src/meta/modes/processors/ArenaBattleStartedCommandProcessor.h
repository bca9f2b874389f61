#pragma once

#include <memory>

#include "math/JsonSerializer.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/BattleInfoBuilder.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"
#include "records/modes/PvpFormationSquad.h"
#include "services/ICommandTimeManager.h"

namespace Meta::CommandProcessor::Commands::Battle {

// Checks the opponent's formation, then has the runner prepare the battle from a record of the
// state as it is now. The record carries the command's time, so its VIP flag is the one the
// device battle used, on the device and in the server's replay alike.
class ArenaBattleStartedCommandProcessor final : public ICommandProcessor<ArenaBattleStartedCommand>,
                                                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        using ::Meta::Managers::Detail::Require;
        validator_ = Require<::Meta::Managers::IPvpEnemyFormationValidator>(serviceLocator);
        runner_ = Require<::Meta::Managers::IArenaBattleRunner>(serviceLocator);
        commandTime_ = Require<::Meta::Managers::ICommandTimeManager>(serviceLocator);
        serviceLocator_ = &serviceLocator;
    }

    CommandTask Process(const ArenaBattleStartedCommand& command) override {
        validator_->Validate(command.BattleToken, command.Formation).ThrowIfFaulted();
        if (!command.Formation.has_value()) {
            throw Ember::FormatException("The opponent's formation is missing");
        }
        auto enemy = JsonConverters::JsonSerializer({}).Deserialize<::Meta::Modes::PvpFormationSquad>(
            *command.Formation);
        const ::Meta::Modes::BattleInfo record = ::Meta::Modes::BattleInfoBuilder::Create(
            commandTime_->Timestamp(), command.BattleToken, ::Meta::Modes::BattleMode::Arena,
            *serviceLocator_, std::move(enemy), std::nullopt);
        return runner_->PrepareBattle(command.BattleToken, record);
    }

private:
    std::shared_ptr<::Meta::Managers::IPvpEnemyFormationValidator> validator_;
    std::shared_ptr<::Meta::Managers::IArenaBattleRunner> runner_;
    std::shared_ptr<::Meta::Managers::ICommandTimeManager> commandTime_;
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Meta::CommandProcessor::Commands::Battle

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Battle::ArenaBattleStartedCommandProcessor,
                "Meta.CommandProcessor.Commands.Battle.ArenaBattleStartedCommandProcessor")
