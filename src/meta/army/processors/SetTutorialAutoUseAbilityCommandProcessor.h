/*
 * Writes the value of a command into the auto-use ability button's first-use flag through the
 * tutorial manager.
 */
#pragma once

#include <memory>

#include "meta/army/TutorialManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands {

class SetTutorialAutoUseAbilityCommandProcessor final : public ICommandProcessor<SetTutorialAutoUseAbilityCommand>,
                          public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    // The tutorial manager needs its own Initialize as well before a command comes in, because its
    // setter writes through a section pointer set there.
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::TutorialManager>(serviceLocator);
    }

    CommandTask Process(const SetTutorialAutoUseAbilityCommand& command) override {
        // The value is stored without being inverted: AutoUse true makes
        // IsAutoUseAbilityButtonFirstTime return true afterwards. Sending the same value twice
        // changes nothing more.
        manager_->SetAutoUseAbilityButtonFirstTime(command.AutoUse);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::TutorialManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::SetTutorialAutoUseAbilityCommandProcessor,
                "Meta.CommandProcessor.Commands.SetTutorialAutoUseAbilityCommandProcessor")
