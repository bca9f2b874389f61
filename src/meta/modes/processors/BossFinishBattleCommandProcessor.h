/*
 * Takes a finished boss fight through a fixed sequence: compute the army power, look up the boss,
 * check the damage, record the fight, then finish it. Each failed check throws, so the later steps
 * are reached only by a fight that passed the earlier ones. Initialize must fetch all five
 * services first.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/HeroDataSerializer.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/BossFightHistoryManager.h"
#include "meta/modes/ModesHostServices.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Boss {

// Records a finished boss fight, once its damage is within the cap of the player's army power,
// and hands it to the host's finisher.
class BossFinishBattleCommandProcessor final : public ICommandProcessor<BossFinishBattleCommand>,
                                               public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        using ::Meta::Managers::Detail::Require;
        configManager_ = Require<::Model::Configs::IConfigManager>(serviceLocator);
        armyPower_ = Require<::Meta::Managers::ArmyPowerCalculator>(serviceLocator);
        heroData_ = Require<::Meta::Managers::HeroDataSerializer>(serviceLocator);
        history_ = Require<::Meta::Managers::BossFightHistoryManager>(serviceLocator);
        finisher_ = Require<::Meta::Managers::IBossBattleFinisher>(serviceLocator);
    }

    CommandTask Process(const BossFinishBattleCommand& command) override {
        // The power is computed from the player's state when the command is processed, not taken
        // from the command, so the damage limit does not rest on a figure the sender supplied.
        const int32_t power = armyPower_->CalculatePlayerRating();
        // A missing id becomes an empty string, so the lookup and the error messages below can
        // work with a plain string.
        const std::string bossId = command.BossId.value_or("");
        auto* bosses = configManager_->BossTable();
        if (bosses == nullptr) throw Ember::KeyNotFoundException("No boss table for boss: " + bossId);
        const ::Model::Configs::BossConfig* boss = bosses->Item(bossId);
        // This check has to stay ahead of the history and finisher calls, so that damage above the
        // limit leaves no fight entry.
        if (!boss->ValidateDamage(command.Damage, power).IsValid()) {
            throw Ember::GameLogicMetaException("Boss '" + bossId + "' battle damage is above limit");
        }
        // Stays optional up to the finisher, which therefore has to accept a fight without hero
        // data.
        const std::optional<std::string> heroData = heroData_->GetSerializedActiveHeroData();
        history_->AddFightInfo(command.SeasonNumber, command.Damage, command.Duration);
        // A faulted finish becomes an exception here, so the completed task below is returned only
        // when the finisher reported no fault.
        finisher_->Finish(command.Token, heroData, command.Damage).ThrowIfFaulted();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<::Meta::Managers::ArmyPowerCalculator> armyPower_;
    std::shared_ptr<::Meta::Managers::HeroDataSerializer> heroData_;
    std::shared_ptr<::Meta::Managers::BossFightHistoryManager> history_;
    std::shared_ptr<::Meta::Managers::IBossBattleFinisher> finisher_;
};

}  // namespace Meta::CommandProcessor::Commands::Boss

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Boss::BossFinishBattleCommandProcessor,
                "Meta.CommandProcessor.Commands.Boss.BossFinishBattleCommandProcessor")
