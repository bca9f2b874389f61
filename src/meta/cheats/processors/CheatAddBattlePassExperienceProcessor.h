/*
 * Adds experience to a battle pass chosen by the command. The locator is kept from Initialize, and
 * the pass itself is looked up anew for each command, since its type is known only then.
 */
#pragma once

#include "meta/progression/ServiceLocatorExtensions.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: adds experience to the pass of the given type id.
class CheatAddBattlePassExperienceProcessor final : public ICommandProcessor<CheatAddBattlePassExperience>,
                                                    public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        serviceLocator_ = &serviceLocator;
    }

    CommandTask Process(const CheatAddBattlePassExperience& command) override {
        // A command without a type asks for the pass under an empty string.
        Core::ServiceLocation::ServiceLocatorExtensions::GetBattlePass(
            *serviceLocator_, command.BattlePassType.value_or(std::string()))
            ->AddExperience(command.Amount);
        return CommandTask::Completed();
    }

private:
    // A plain pointer that owns nothing: the locator has to outlive this processor.
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatAddBattlePassExperienceProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatAddBattlePassExperienceProcessor")
