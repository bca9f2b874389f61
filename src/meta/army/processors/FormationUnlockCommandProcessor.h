/*
 * Passes a formation-unlock command to the formation service, together with the analytics data
 * that came with it.
 */
#pragma once

#include <memory>

#include "meta/army/FormationService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Formations {

class FormationUnlockCommandProcessor final : public ICommandProcessor<FormationUnlockCommand>,
                                              public ::Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Has to run before Process, which uses the service pointer without testing it.
    void Initialize(::Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        formations_ = ::Meta::Managers::Detail::Require<::Meta::Managers::FormationService>(serviceLocator);
    }

    CommandTask Process(const FormationUnlockCommand& command) override {
        // The key gets a fallback when it is missing, while AnalyticsData goes on just as the
        // sender filled it.
        formations_->UnlockFormation(command.FormationKey.value_or(""), command.AnalyticsData);
        // Completed takes no result, so the caller learns nothing from the task about what the
        // unlock did.
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::FormationService> formations_;
};

}  // namespace Meta::CommandProcessor::Commands::Formations

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Formations::FormationUnlockCommandProcessor,
                "Meta.CommandProcessor.Commands.Formations.FormationUnlockCommandProcessor")
