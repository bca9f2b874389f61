/*
 * Makes the hero named by a command the active one through the heroes manager, with no logic of
 * its own in between.
 */
#pragma once

#include <memory>

#include "meta/army/HeroesManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Heroes {

class HeroesSetActiveCommandProcessor final : public ICommandProcessor<HeroesSetActiveCommand>,
                                              public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        // The lookup happens once here, so Process needs this call to have been made before it.
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::HeroesManager>(serviceLocator);
    }

    CommandTask Process(const HeroesSetActiveCommand& command) override {
        // HeroKey is handed over as it stands, without a default or a check, so the manager sees
        // the same value the sender set.
        manager_->SetActiveHero(command.HeroKey);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::HeroesManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::Heroes

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Heroes::HeroesSetActiveCommandProcessor,
                "Meta.CommandProcessor.Commands.Heroes.HeroesSetActiveCommandProcessor")
