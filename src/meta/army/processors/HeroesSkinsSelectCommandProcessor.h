/*
 * Selects a skin for a hero by passing both keys of the command to the hero skin manager.
 */
#pragma once

#include <memory>

#include "meta/army/HeroSkinManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::HeroesSkins {

class HeroesSkinsSelectCommandProcessor final : public ICommandProcessor<HeroesSkinsSelectCommand>,
                                                public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        manager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::HeroSkinManager>(serviceLocator);
    }

    CommandTask Process(const HeroesSkinsSelectCommand& command) override {
        // The two keys are treated differently: a missing hero key is replaced by an empty string,
        // while the skin key goes on unchanged, so the manager gets it just as the sender left it.
        manager_->SetSelectedHeroSkin(command.HeroKey.value_or(std::string()), command.HeroSkinKey);
        return CommandTask::Completed();
    }

private:
    // Set once in Initialize, which therefore has to precede the first command.
    std::shared_ptr<::Meta::Managers::HeroSkinManager> manager_;
};

}  // namespace Meta::CommandProcessor::Commands::HeroesSkins

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::HeroesSkins::HeroesSkinsSelectCommandProcessor,
                "Meta.CommandProcessor.Commands.HeroesSkins.HeroesSkinsSelectCommandProcessor")
