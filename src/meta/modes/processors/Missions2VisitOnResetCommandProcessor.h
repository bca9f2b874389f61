/*
 * Tells MissionsManager2 that the visit has taken place, using the manager that Initialize
 * resolved. Process therefore needs Initialize to have run first. The command's content is not
 * read: its arrival is the whole message.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/state/ICommandProcessor.h"
#include "records/modes/ModesCommands.h"

namespace Meta::CommandProcessor::Commands::Missions2 {

// The player has seen the regenerated head hunt.
class Missions2VisitOnResetCommandProcessor final : public ICommandProcessor<Missions2VisitOnResetCommand>,
                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        missions_ = ::Meta::Managers::Detail::Require<::Meta::Managers::Missions2::MissionsManager2>(serviceLocator);
    }

    CommandTask Process(const Missions2VisitOnResetCommand& command) override {
        (void)command;
        // Runs before the completed task is made, so an exception from the manager reaches the
        // caller instead of a success.
        missions_->SetVisitOnReset();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::Missions2::MissionsManager2> missions_;
};

}  // namespace Meta::CommandProcessor::Commands::Missions2

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Missions2::Missions2VisitOnResetCommandProcessor,
                "Meta.CommandProcessor.Commands.Missions2.Missions2VisitOnResetCommandProcessor")
