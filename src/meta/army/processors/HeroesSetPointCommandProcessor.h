/*
 * Passes the point index of a command to the heroes manager as the new active point.
 */
#pragma once

#include <memory>

#include "meta/army/HeroesManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Heroes {

class HeroesSetPointCommandProcessor final : public ICommandProcessor<HeroesSetPointCommand>,
                                             public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Needed before any Process call, which dereferences the manager straight away.
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::HeroesManager>(serviceLocator);
    }

    CommandTask Process(const HeroesSetPointCommand& command) override {
        // The index is not range-checked on this side, so its limits are the manager's concern.
        // The completed task follows after the call returns; an exception skips it and reaches the
        // caller.
        manager_->SetActivePoint(command.PointIndex);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::HeroesManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::Heroes

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Heroes::HeroesSetPointCommandProcessor,
                "Meta.CommandProcessor.Commands.Heroes.HeroesSetPointCommandProcessor")
