/*
 * Turns the command into one call on ExpeditionService, which Initialize looks up once and keeps
 * for later commands. Initialize must run before Process, because Process works through the
 * pointer stored there. The call is made synchronously, so the task handed back is already
 * completed.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Expeditions {

// The player has seen the expedition window since the daily reset.
class ExpeditionMarkResetViewedCommandProcessor final
    : public ICommandProcessor<ExpeditionMarkResetViewedCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        service_ = ::Meta::Managers::Detail::Require<::Meta::Managers::ExpeditionService>(serviceLocator);
    }

    CommandTask Process(const ExpeditionMarkResetViewedCommand& command) override {
        (void)command;
        // If the service throws, the exception leaves Process directly and no completed task is
        // returned.
        service_->MarkResetTodayViewed();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ExpeditionService> service_;
};

}  // namespace Meta::CommandProcessor::Commands::Expeditions

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Expeditions::ExpeditionMarkResetViewedCommandProcessor,
                "Meta.CommandProcessor.Commands.Expeditions.ExpeditionMarkResetViewedCommandProcessor")
