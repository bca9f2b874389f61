#pragma once

#include "meta/economy/ServiceRequire.h"
#include "meta/lifecycle/StateInitializer.h"
#include "meta/state/ICommandProcessor.h"
#include "records/lifecycle/LifecycleCommands.h"

namespace Meta::CommandProcessor::Commands::Managers {

// Runs the second start-up phase of the meta services; the first command of every start.
class InitializePlayerStateCommandProcessor final : public ICommandProcessor<InitializePlayerStateCommand>,
                                                    public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        serviceLocator_ = &serviceLocator;
    }

    CommandTask Process(const InitializePlayerStateCommand&) override {
        ::Meta::Managers::Detail::Require<::Meta::Managers::StateInitializer>(*serviceLocator_)->InitializeState();
        return CommandTask::Completed();
    }

private:
    // The locator owns this processor, so a plain pointer.
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Meta::CommandProcessor::Commands::Managers

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommandProcessor,
                "Meta.CommandProcessor.Commands.Managers.InitializePlayerStateCommandProcessor")
