/*
 * Registers the army setup screen's components as resource types, and the merge tutorial also as
 * an overlay with its setup class.
 */
#include "client/ui/army/UIInventoryPanel.h"
#include "client/ui/army/UIPopupMergeTutorial.h"
#include "client/ui/army/UISquadDrag.h"
#include "client/ui/framework/UIArmyCell.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterArmySetupTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UIInventoryPanelRow>();
    ResourceTypes::Register<UIInventoryPanel>();
    ResourceTypes::Register<UIDraggedSquad>();
    ResourceTypes::Register<UISquadDrag>();
    // RegisterFormationTypes registers this cell type as well, so neither function depends on the
    // other having run.
    ResourceTypes::Register<UIArmyCell>();
    ResourceTypes::Register<UIPopupMergeTutorial>();
    // The first-merge tutorial opens it by name.
    UIManager::RegisterOverlayClass<UIPopupMergeTutorial>();
    UIManager::RegisterSetupClass<UISetupPopupMergeTutorial>();
}

}  // namespace Client
