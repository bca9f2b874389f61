/*
 * Checks a race claim locally, asks the host to confirm the points, and then pays the level
 * through the RaceService. Local failures are thrown as GameLogicMetaException, while a failed or
 * pending host check comes back as the validator's task. Each step needs the one before it: the id
 * leads to the row, the row to its levels, and the level to the points the host is asked about.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/economy/RaceConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/RaceService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Race {

// Claims a level of a race's line once the host has confirmed the player holds its points.
// The race, its row and the level are checked before the host is asked.
class RaceReceiveRewardCommandProcessor final : public ICommandProcessor<RaceReceiveRewardCommand>,
                                                public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        validator_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IRacePointsValidator>(serviceLocator);
        races_ = ::Meta::Managers::Detail::Require<::Meta::Managers::RaceService>(serviceLocator);
    }

    CommandTask Process(const RaceReceiveRewardCommand& command) override {
        const std::string serverId = command.ServerId.value_or(std::string());
        if (!races_->Contains(serverId)) {
            throw Ember::GameLogicMetaException("Can't find race with serverId: " + serverId);
        }
        // A pointer, because a reference could not be declared here and bound inside the try.
        const Model::Configs::RaceConfig* race = nullptr;
        try {
            race = &races_->GetRaceConfig(serverId);
        } catch (const Ember::ArgumentException&) {
            // Turns the lookup's ArgumentException into the type the other checks throw, and names
            // the config id, since the server id was found.
            throw Ember::GameLogicMetaException("Can't find race with configId: " + races_->GetRaceConfigId(serverId));
        }
        const std::vector<const Model::Configs::RouletteLevelConfig*> levels = races_->GetLevels(*race);
        // Levels count from 1. With 5 rows, 1 to 5 pass while 0 and 6 throw; a race with no rows
        // refuses every level.
        if (command.Level < 1 || command.Level > static_cast<int32_t>(levels.size())) {
            throw Ember::GameLogicMetaException(Ember::Format("Level {0} is not exists", command.Level));
        }
        // Level 3 reads levels[2]. The points come from the config row and not from the command.
        const int32_t points = levels[static_cast<size_t>(command.Level - 1)]->RollAmount();
        CommandTask validation = validator_->Validate(serverId, points);
        if (!validation.IsCompletedSuccessfully()) return validation;
        races_->ReceiveReward(serverId, command.Level);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::IRacePointsValidator> validator_;
    std::shared_ptr<::Meta::Managers::RaceService> races_;
};

}  // namespace Meta::CommandProcessor::Commands::Race

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Race::RaceReceiveRewardCommandProcessor,
                "Meta.CommandProcessor.Commands.Race.RaceReceiveRewardCommandProcessor")
