/*
 * Carries a faction and a progress value from a developer command to ExpeditionService. The
 * service is resolved in Initialize and used in Process. Process must come second, since the
 * pointer starts out null.
 */
#pragma once

#include <memory>
#include <string>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: sets a faction's expedition progress.
class CheatsExpeditionsSetFactionProgressCommandProcessor final
    : public ICommandProcessor<CheatsExpeditionsSetFactionProgressCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        expeditionService_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::ExpeditionService>(serviceLocator);
    }

    CommandTask Process(const CheatsExpeditionsSetFactionProgressCommand& command) override {
        // A command with no faction passes an empty string on, and Progress goes through
        // unchanged, so a limit on it would have to come from the service. With Faction absent and
        // Progress 5 the call is SerFactionProgress("", 5).
        expeditionService_->SerFactionProgress(command.Faction.value_or(std::string()), command.Progress);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ExpeditionService> expeditionService_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatsExpeditionsSetFactionProgressCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatsExpeditionsSetFactionProgressCommandProcessor")
