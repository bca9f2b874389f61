/*
 * Asks the host about a scheduled race and adds it to the RaceService once the answer is positive.
 * The ids are unwrapped once, so the check and the registration work on the same values. Times,
 * announce duration and group index are passed to both calls as sent.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/RaceService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Race {

// Registers a race of the server's schedule once the host has accepted it; a refused or
// unfinished check fails the command before the registration.
class RaceRegisterCommandProcessor final : public ICommandProcessor<RaceRegisterCommand>,
                                           public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        validator_ = ::Meta::Managers::Detail::Require<::Meta::Managers::IRaceValidator>(serviceLocator);
        races_ = ::Meta::Managers::Detail::Require<::Meta::Managers::RaceService>(serviceLocator);
    }

    CommandTask Process(const RaceRegisterCommand& command) override {
        const std::string serverId = command.ServerId.value_or(std::string());
        const std::string configId = command.ConfigId.value_or(std::string());
        CommandTask validation = validator_->Validate(serverId, configId, command.StartAt, command.FinishAt,
                                                      command.AnnounceDuration, command.GroupIndex);
        // A failed or pending check is returned as it is, before the RaceService has been touched.
        if (!validation.IsCompletedSuccessfully()) return validation;
        // The ids are in the opposite order to the Validate call: the config id comes first here,
        // the server id first there. Both are strings, so a swap would compile and register the
        // race under the wrong id.
        races_->Activate(configId, serverId, command.StartAt, command.FinishAt, command.AnnounceDuration,
                         command.GroupIndex);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::IRaceValidator> validator_;
    std::shared_ptr<::Meta::Managers::RaceService> races_;
};

}  // namespace Meta::CommandProcessor::Commands::Race

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Race::RaceRegisterCommandProcessor,
                "Meta.CommandProcessor.Commands.Race.RaceRegisterCommandProcessor")
