/*
 * Registers the component, overlay and setup classes of the temple fuse window and its popup in a
 * single call.
 */
#include "client/ui/army/FuseVisualController.h"
#include "client/ui/army/GachaManagerFuseCard.h"
#include "client/ui/army/UIPopupFuse.h"
#include "client/ui/army/UITempleFuseViews.h"
#include "client/ui/army/UIWindowTempleFuse.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterTempleFuseTypes() {
    using Platform::ResourceTypes;
    // A caller gets the gacha types registered as well, ahead of the fuse types.
    RegisterGachaTypes();
    ResourceTypes::Register<UITempleFuseSquadInfo>();
    ResourceTypes::Register<UITempleFuseRow>();
    ResourceTypes::Register<UITempleFuseSlot>();
    ResourceTypes::Register<UIRarityCardClosed>();
    ResourceTypes::Register<UIWindowTempleFuse>();
    ResourceTypes::Register<UIPopupFuse>();
    ResourceTypes::Register<FuseVisualController>();
    ResourceTypes::Register<GachaManagerFuseCard>();
    ResourceTypes::Register<UICardFused>();
    // The window and the popup are registered a second time here, as overlays, in addition to
    // their entries as resource types above.
    UIManager::RegisterOverlayClass<UIWindowTempleFuse>();
    UIManager::RegisterOverlayClass<UIPopupFuse>();
    UIManager::RegisterSetupClass<UISetupWindowTempleFuse>();
    UIManager::RegisterSetupClass<UISetupPopupFuse>();
}

}  // namespace Client
