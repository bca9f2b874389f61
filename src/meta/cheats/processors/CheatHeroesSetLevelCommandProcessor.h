/*
 * Brings a hero to a requested level through the heroes manager, with or without spending shards.
 * Process passes on the key, the level and the payment choice in one call, on the manager stored
 * by Initialize.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/army/HeroesManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: raises a hero to a level, paying in shards when asked.
class CheatHeroesSetLevelCommandProcessor final : public ICommandProcessor<CheatHeroesSetLevelCommand>,
                                                  public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        heroesManager_ = ::Meta::Managers::Detail::Require<::Meta::Managers::HeroesManager>(serviceLocator);
    }

    CommandTask Process(const CheatHeroesSetLevelCommand& command) override {
        // The payment choice travels untouched, so the shards are dealt with in SetLevel and not
        // here. Level is the target rather than a number of steps, and an absent HeroKey becomes
        // an empty string.
        heroesManager_->SetLevel(command.HeroKey.value_or(std::string()), command.Level,
                                 command.IsSpendShards);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::HeroesManager> heroesManager_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatHeroesSetLevelCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatHeroesSetLevelCommandProcessor")
