/*
 * Marks a tutorial as completed, or takes that mark away, through the tutorial manager, after
 * making sure that the command carries a name.
 */
#pragma once

#include <memory>

#include "base/Exceptions.h"
#include "meta/army/TutorialManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands {

class SetTutorialCompletedCommandProcessor final : public ICommandProcessor<SetTutorialCompletedCommand>,
                          public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::TutorialManager>(serviceLocator);
    }

    CommandTask Process(const SetTutorialCompletedCommand& command) override {
        // A list entry cannot be null; the command fails rather than store a made-up name.
        if (!command.TutorialName) {
            // Thrown whichever way IsCompleted is set, and before the manager is called, so the
            // stored list stays as it was.
            throw Ember::GameLogicMetaException("SetTutorialCompletedCommand: the tutorial name is missing");
        }
        // The name may be dereferenced because of the check above. Sending the same command twice
        // is harmless: a second true finds the name present and adds no duplicate, and a second
        // false finds nothing to remove.
        manager_->SetTutorialCompleted(*command.TutorialName, command.IsCompleted);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::TutorialManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::SetTutorialCompletedCommandProcessor,
                "Meta.CommandProcessor.Commands.SetTutorialCompletedCommandProcessor")
