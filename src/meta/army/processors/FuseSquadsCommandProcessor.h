/*
 * Hands the squad ids of a fuse command to the fuse manager in a single call and reports
 * completion once that call returns.
 */
#pragma once

#include <memory>

#include "meta/army/SquadsFuseManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Squads {

// The fuse window's button: the listed squads are fused into one of the next rarity.
class FuseSquadsCommandProcessor final : public ICommandProcessor<FuseSquadsCommand>,
                                         public Core::ServiceLocation::IServiceLocation {
public:
    // Process goes through the pointer set here, so no command may arrive earlier.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        fuse_ = ::Meta::Managers::Detail::Require<::Meta::Managers::SquadsFuseManager>(serviceLocator);
    }

    CommandTask Process(const FuseSquadsCommand& command) override {
        // The ids go on as received, with no look at their number, order or duplicates; whatever
        // conditions a fuse has are left to the manager.
        fuse_->FuseSquads(command.SquadIds);
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::SquadsFuseManager> fuse_;
};

}  // namespace Meta::CommandProcessor::Commands::Squads

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Squads::FuseSquadsCommandProcessor,
                "Meta.CommandProcessor.Commands.Squads.FuseSquadsCommandProcessor")
