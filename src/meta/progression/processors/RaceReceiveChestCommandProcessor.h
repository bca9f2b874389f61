/*
 * Passes the race id of a chest command to the RaceService and reports completion when the chest
 * has been received.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/RaceService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Race {

// Opens a race's entrance chest, once per race.
class RaceReceiveChestCommandProcessor final : public ICommandProcessor<RaceReceiveChestCommand>,
                                               public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        races_ = ::Meta::Managers::Detail::Require<::Meta::Managers::RaceService>(serviceLocator);
    }

    CommandTask Process(const RaceReceiveChestCommand& command) override {
        // A null id is turned into an empty string before the call. No host is asked at this
        // point, unlike the claim of a race level, so the service alone decides whether the chest
        // can be opened.
        races_->ReceiveChest(command.RaceId.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::RaceService> races_;
};

}  // namespace Meta::CommandProcessor::Commands::Race

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Race::RaceReceiveChestCommandProcessor,
                "Meta.CommandProcessor.Commands.Race.RaceReceiveChestCommandProcessor")
