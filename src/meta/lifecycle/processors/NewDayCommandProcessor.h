/*
 * Connects the new-day command to NewDayManager: Initialize resolves the manager once, and Process
 * hands the work to it and reports completion synchronously. The command's contents are not read,
 * since the manager takes its time from the command clock.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/lifecycle/NewDayManager.h"
#include "meta/state/ICommandProcessor.h"
#include "records/lifecycle/LifecycleCommands.h"

namespace Meta::CommandProcessor::Commands {

// Runs the due daily and periodic resets at the command's time.
class NewDayCommandProcessor final : public ICommandProcessor<NewDayCommand>,
                                     public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        // Has to run before the first Process call, which dereferences the pointer without a
        // check.
        newDayManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::NewDayManager>(serviceLocator);
    }

    CommandTask Process(const NewDayCommand&) override {
        newDayManager_->ProcessNewDay();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::NewDayManager> newDayManager_;
};

}  // namespace Meta::CommandProcessor::Commands

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::NewDayCommandProcessor,
                "Meta.CommandProcessor.Commands.NewDayCommandProcessor")
