/*
 * Passes a mode and its reminder list from the command to the ModesRemindersManager for saving.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ModesRemindersManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::ModeReminders {

// Saves the reminders of one mode per command. The mode type and the list travel together, so the
// manager knows which mode the list belongs to.
class SaveModesRemindersCommandProcessor final
    : public ICommandProcessor<Meta::CommandProcessor::Commands::ModeReminders::SaveModesRemindersCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ModesRemindersManager>(serviceLocator);
    }

    CommandTask Process(const Meta::CommandProcessor::Commands::ModeReminders::SaveModesRemindersCommand& command) override {
        // The list is handed over as sent, with no filtering and no special case for an empty one.
        manager_->SaveReminders(command.ModeType, command.List);
        return CommandTask::Completed();
    }

private:
    // Has to be set by Initialize before any command is processed.
    std::shared_ptr<::Meta::Managers::ModesRemindersManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::ModeReminders

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::ModeReminders::SaveModesRemindersCommandProcessor,
                "Meta.CommandProcessor.Commands.ModeReminders.SaveModesRemindersCommandProcessor")
