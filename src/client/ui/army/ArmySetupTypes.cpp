#include "client/ui/army/UIInventoryPanel.h"
#include "client/ui/army/UISquadDrag.h"
#include "client/ui/framework/UIArmyCell.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterArmySetupTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIInventoryPanelRow>();
    ResourceTypes::Register<UIInventoryPanel>();
    ResourceTypes::Register<UIDraggedSquad>();
    ResourceTypes::Register<UISquadDrag>();
    ResourceTypes::Register<UIArmyCell>();
}

}  // namespace Client
