/*
 * Carries out the merge-all command by passing the whole job to the shared merge service.
 * Initialize must run before Process, because it fills the pointer that Process works through.
 */
#pragma once

#include <memory>

#include "meta/army/MergeService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Squads {

// The merge-all button: equal inventory squads merge until none are left.
class SquadMergeAllCommandProcessor final : public ICommandProcessor<SquadMergeAllCommand>,
                                            public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        merge_ = ::Meta::Managers::Detail::Require<::Meta::Managers::MergeService>(serviceLocator);
    }

    // The parameter is unnamed because nothing in the command is read here; which squads merge,
    // and in what order, is settled inside MergeAll.
    CommandTask Process(const SquadMergeAllCommand&) override {
        merge_->MergeAll();
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::MergeService> merge_;
};

}  // namespace Meta::CommandProcessor::Commands::Squads

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Squads::SquadMergeAllCommandProcessor,
                "Meta.CommandProcessor.Commands.Squads.SquadMergeAllCommandProcessor")
