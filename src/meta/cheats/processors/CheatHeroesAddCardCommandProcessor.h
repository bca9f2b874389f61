/*
 * Hands a hero's card shards to the heroes manager, which does the bookkeeping. Process only
 * unpacks the command, and it needs the manager that Initialize stored.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/army/HeroesManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: adds shards of a hero's card.
class CheatHeroesAddCardCommandProcessor final : public ICommandProcessor<CheatHeroesAddCardCommand>,
                                                 public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        heroesManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::HeroesManager>(serviceLocator);
    }

    CommandTask Process(const CheatHeroesAddCardCommand& command) override {
        // Shards is an amount to add, so the same command sent twice with 10 asks for 20 in all.
        // Without a HeroKey the manager receives an empty key.
        heroesManager_->AddHeroCard(command.HeroKey.value_or(std::string()), command.Shards);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::HeroesManager> heroesManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatHeroesAddCardCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatHeroesAddCardCommandProcessor")
