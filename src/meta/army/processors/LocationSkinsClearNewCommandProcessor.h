/*
 * Has the location skin service clear its new-marks when the matching command arrives.
 */
#pragma once

#include <memory>

#include "meta/army/LocationSkinService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::LocationSkins {

class LocationSkinsClearNewCommandProcessor final : public ICommandProcessor<LocationSkinsClearNewCommand>,
                          public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    // The service is looked up here and kept, so this must run before Process.
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::LocationSkinService>(serviceLocator);
    }

    // The command acts as a bare signal: nothing is read from it, and the cast to void keeps the
    // compiler from warning about the unused parameter.
    CommandTask Process(const LocationSkinsClearNewCommand& command) override {
        (void)command;
        // No key is passed, so a sender cannot aim the clearing at one skin.
        manager_->ClearNew();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::LocationSkinService> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::LocationSkins

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::LocationSkins::LocationSkinsClearNewCommandProcessor,
                "Meta.CommandProcessor.Commands.LocationSkins.LocationSkinsClearNewCommandProcessor")
