/*
 * Sets the avatar of the player's profile from a command by way of the profile manager.
 */
#pragma once

#include <memory>

#include "meta/army/ProfileManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Profile {

class SetAvatarCommandProcessor final : public ICommandProcessor<SetAvatarCommand>,
                          public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Comes first in the order of calls, since Process uses the manager without checking the
    // pointer.
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ProfileManager>(serviceLocator);
    }

    CommandTask Process(const SetAvatarCommand& command) override {
        // The avatar id is passed as received; whether it exists or may be used is not asked here,
        // and a completed task means no more than that the call returned normally.
        manager_->SetAvatar(command.AvatarId);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ProfileManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::Profile

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Profile::SetAvatarCommandProcessor,
                "Meta.CommandProcessor.Commands.Profile.SetAvatarCommandProcessor")
