/*
 * Sets the level of one hero talent through the talent service. Process unpacks the command's
 * optional id and forwards it with the level, so Initialize must have stored the service first.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/army/HeroTalentService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: sets a hero talent's level.
class CheatHeroTalentSetLevelCommandProcessor final
    : public ICommandProcessor<CheatHeroTalentSetLevelCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        heroTalentService_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::HeroTalentService>(serviceLocator);
    }

    CommandTask Process(const CheatHeroTalentSetLevelCommand& command) override {
        // Level is the value to set, not a step to add: 5 asks for level 5 whatever the talent has
        // now. A missing TalentId reaches the service as an empty string.
        heroTalentService_->SetTalentLevel(command.TalentId.value_or(std::string()), command.Level);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::HeroTalentService> heroTalentService_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatHeroTalentSetLevelCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatHeroTalentSetLevelCommandProcessor")
