/*
 * Forwards a developer command to ExpeditionService. Initialize resolves the service and keeps a
 * shared pointer to it, and Process uses that pointer for one call. Initialize has to run first,
 * because the pointer is null until then.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/state/ICommandProcessor.h"
#include "records/cheats/CheatCommands.h"

namespace Meta::CommandProcessor::Commands::Cheats {

// Developer command: deals a fresh set of expedition offers.
class CheatsExpeditionsInitializeNewCommandProcessor final
    : public ICommandProcessor<CheatsExpeditionsInitializeNewCommand>,
      public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        expeditionService_ =
            ::Meta::Managers::Detail::Require<::Meta::Managers::ExpeditionService>(serviceLocator);
    }

    // The command acts as a bare trigger: nothing in it is read, hence the unnamed parameter, so
    // two such commands lead to the same call.
    CommandTask Process(const CheatsExpeditionsInitializeNewCommand& /*command*/) override {
        expeditionService_->InitializeNewExpeditions();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::ExpeditionService> expeditionService_;
};

}  // namespace Meta::CommandProcessor::Commands::Cheats

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Cheats::CheatsExpeditionsInitializeNewCommandProcessor,
                "Meta.CommandProcessor.Commands.Cheats.CheatsExpeditionsInitializeNewCommandProcessor")
