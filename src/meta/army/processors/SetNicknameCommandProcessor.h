/*
 * Gives the nickname from a command to the profile manager and completes when it has been taken
 * over.
 */
#pragma once

#include <memory>

#include "meta/army/ProfileManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Profile {

class SetNicknameCommandProcessor final : public ICommandProcessor<SetNicknameCommand>,
                          public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Must be called before Process; until then the manager pointer is null.
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ProfileManager>(serviceLocator);
    }

    CommandTask Process(const SetNicknameCommand& command) override {
        // No trimming, length check or default happens on this side, so the manager receives the
        // nickname in the form the sender gave it, and an exception it throws goes to the sender.
        manager_->SetNickname(command.Nickname);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ProfileManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::Profile

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Profile::SetNicknameCommandProcessor,
                "Meta.CommandProcessor.Commands.Profile.SetNicknameCommandProcessor")
