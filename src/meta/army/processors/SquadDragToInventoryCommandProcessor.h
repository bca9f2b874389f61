#pragma once

#include <memory>

#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadEvents.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/state/ICommandProcessor.h"
#include "records/army/ArmyCommands.h"
#include "services/IBusPublisher.h"
#include "services/IServiceLocator.h"

namespace Meta::CommandProcessor::Commands::Squads {

// A squad dropped over the inventory panel: merged into the squad under the drop when they are
// equal, else back to the inventory (from the battlefield) or left where it was (from the
// inventory, with the inventory sound).
class SquadDragToInventoryCommandProcessor final : public ICommandProcessor<SquadDragToInventoryCommand>,
                                                   public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        merge_ = ::Meta::Managers::Detail::Require<::Meta::Managers::MergeService>(serviceLocator);
        squads_ = ::Meta::Managers::Detail::Require<::Meta::Managers::PlayerSquadsManager>(serviceLocator);
        bus_ = ::Meta::Managers::Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    }

    CommandTask Process(const SquadDragToInventoryCommand& command) override {
        const bool fromBattlefield = command.IsBattlefieldDragSource;
        // Any id below 1 means the drop is over no squad; the base of a merge may stand anywhere.
        const auto base =
            command.SquadIdUnderMouse < 1 ? nullptr : squads_->FindEverywhere(command.SquadIdUnderMouse);
        // The dragged squad only where the flag says it comes from: elsewhere a merge could consume
        // a squad that still stands on the battlefield.
        const auto dragged = fromBattlefield ? squads_->FindInBattlefield(command.SquadIdDragged)
                                             : squads_->FindInInventory(command.SquadIdDragged);
        // Decided before the first change: a troop the tables lack fails here, not halfway.
        const bool merge = base != nullptr && command.SquadIdUnderMouse != command.SquadIdDragged &&
                           merge_->CanMerge(base, dragged);
        if (fromBattlefield) {
            squads_->RemoveFromBattlefield(dragged, true);
        }
        if (merge) {
            squads_->TryMergeInventorySquads(base, dragged);
        } else if (fromBattlefield) {
            squads_->AddToInventory(dragged);
        } else {
            bus_->Publish(::Meta::Managers::EventPlayInventoryContentsSound("remove"));
        }
        return CommandTask::Completed();
    }

private:
    std::shared_ptr<::Meta::Managers::MergeService> merge_;
    std::shared_ptr<::Meta::Managers::PlayerSquadsManager> squads_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
};

}  // namespace Meta::CommandProcessor::Commands::Squads

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Squads::SquadDragToInventoryCommandProcessor,
                "Meta.CommandProcessor.Commands.Squads.SquadDragToInventoryCommandProcessor")
