/*
 * Sends the skin key of a command to the location skin service as the new selection.
 */
#pragma once

#include <memory>

#include "meta/army/LocationSkinService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::LocationSkins {

class LocationSkinsSelectCommandProcessor final : public ICommandProcessor<LocationSkinsSelectCommand>,
                          public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Process depends on the pointer set here and has no fallback when it is null.
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::LocationSkinService>(serviceLocator);
    }

    CommandTask Process(const LocationSkinsSelectCommand& command) override {
        // The config key is passed without a default or a lookup, so an unknown key is not noticed
        // here. Should the service throw, the sender gets the exception instead of a completed
        // task.
        manager_->SetSelectedLocationSkin(command.LocationSkinConfigKey);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::LocationSkinService> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::LocationSkins

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::LocationSkins::LocationSkinsSelectCommandProcessor,
                "Meta.CommandProcessor.Commands.LocationSkins.LocationSkinsSelectCommandProcessor")
