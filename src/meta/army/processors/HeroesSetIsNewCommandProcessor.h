/*
 * Tells the heroes manager that the new-mark view of a hero is to be updated, using the hero key
 * from the command.
 */
#pragma once

#include <memory>

#include "meta/army/HeroesManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Heroes {

class HeroesSetIsNewCommandProcessor final : public ICommandProcessor<HeroesSetIsNewCommand>,
                                             public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::HeroesManager>(serviceLocator);
    }

    CommandTask Process(const HeroesSetIsNewCommand& command) override {
        // The key is the one thing passed: unlike the talent command, no flag for setting or
        // clearing goes along. A missing key is sent as an empty string.
        manager_->SetHeroNewView(command.HeroKey.value_or(std::string()));
        return CommandTask::Completed();
    }

private:
    // Filled by Initialize and then kept; null before that, so Process cannot be called first.
    std::shared_ptr<::Meta::Managers::HeroesManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::Heroes

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Heroes::HeroesSetIsNewCommandProcessor,
                "Meta.CommandProcessor.Commands.Heroes.HeroesSetIsNewCommandProcessor")
