/*
 * Feeds the race service a made-up troop acquisition, so that a cheat takes the same kind of data
 * as an acquired troop. Process resolves the troop level key to its config row, builds the
 * acquisition from that row with the command's count and source, and adds it at the command's
 * time. An unknown key stops the command before the race service is called. Process relies on the
 * services stored by Initialize.
 */
#pragma once

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/RaceService.h"
#include "meta/progression/TroopsAcquireData.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"
#include "services/ICommandTimeManager.h"

namespace Meta::CommandProcessor::Commands::Cheats::Race {

// Developer command: counts troops for the running races as if the player had acquired them.
class CheatRaceAddPointsAsTroopsCommandProcessor final
    : public ICommandProcessor<CheatRaceAddPointsAsTroopsCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        raceService_ = ::Meta::Managers::Detail::Require<::Meta::Managers::RaceService>(serviceLocator);
        configManager_ = ::Meta::Managers::Detail::Require<::Model::Configs::IConfigManager>(serviceLocator);
        commandTimeManager_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::ICommandTimeManager>(serviceLocator);
    }

    CommandTask Process(const CheatRaceAddPointsAsTroopsCommand& command) override {
        // Held in a local because both the lookup and the error text use it; an absent key is
        // looked up as an empty string.
        const std::string key = command.TroopsLevelConfigKey.value_or(std::string());
        auto* table = configManager_->TroopsLevelTable();
        Model::Configs::TroopsLevelConfig* row = nullptr;
        // The order of the tests matters: a missing table ends the check before TryGetValue could
        // be called on it, and the last test catches a key stored with a null row, so row can be
        // dereferenced below.
        if (table == nullptr || !table->TryGetValue(key, row) || row == nullptr) {
            throw Ember::GameLogicMetaException("Can't find troop level: " + key);
        }
        // A troop that no running race takes changes nothing and is no error.
        (void)raceService_->Add(::Meta::Progression::TroopsAcquireData(*row, command.Count, command.Source),
                                commandTimeManager_->Timestamp());
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::RaceService> raceService_;
    std::shared_ptr<::Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<::Meta::Managers::ICommandTimeManager> commandTimeManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats::Race

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::Race::CheatRaceAddPointsAsTroopsCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.Race.CheatRaceAddPointsAsTroopsCommandProcessor")
