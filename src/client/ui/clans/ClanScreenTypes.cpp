/*
 * Registers the component classes of the clan screens, their popups and the player profile in one
 * call that keeps no state of its own. Components go to ResourceTypes, popups that open as
 * overlays are registered a second time with UIManager, and three setup types go to UIManager
 * alone. A new overlay popup therefore needs an entry in both registries, while a page or list
 * element needs just the first.
 */
#include "client/ui/clans/ClanScreenTypes.h"

#include "client/ui/clans/ClanModePages.h"
#include "client/ui/clans/ClanSearchList.h"
#include "client/ui/clans/PageClans.h"
#include "client/ui/clans/UIClanChest.h"
#include "client/ui/clans/UIClanFlag.h"
#include "client/ui/clans/UIClanSettings.h"
#include "client/ui/clans/UIPopupClanInfo.h"
#include "client/ui/clans/UIPopupClanSelectCountry.h"
#include "client/ui/clans/UIPopupClanSelectFlag.h"
#include "client/ui/clans/UIPopupClanSettings.h"
#include "client/ui/clans/profile/UIPopupChangeAvatar.h"
#include "client/ui/clans/profile/UIPopupEditNickname.h"
#include "client/ui/clans/profile/UIPopupProfile.h"
#include "client/ui/clans/profile/UIProfilePlayer.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "client/ui/framework/UILeaguePlacement.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterClanScreenTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<PageClans>();
    // PageClans::ShowSearch looks for this component on the node it makes from the search
    // template.
    ResourceTypes::Register<PageClansSearch>();
    // Search rows refer to this type through their serialized _uiClanFlag field.
    ResourceTypes::Register<UIClanFlag>();
    ResourceTypes::Register<UIClanSettings>();
    ResourceTypes::Register<UIPopupClanSettings>();
    UIManager::RegisterOverlayClass<UIPopupClanSettings>();
    // The element types get a resource registration and no overlay one, unlike the popups they are
    // listed with.
    ResourceTypes::Register<UIPopupClanSelectFlagElement>();
    ResourceTypes::Register<UIPopupClanSelectFlag>();
    ResourceTypes::Register<UIPopupClanSelectCountryElement>();
    ResourceTypes::Register<UIPopupClanSelectCountry>();
    UIManager::RegisterOverlayClass<UIPopupClanSelectFlag>();
    UIManager::RegisterOverlayClass<UIPopupClanSelectCountry>();
    ResourceTypes::Register<UIAvatarElement>();
    ResourceTypes::Register<UIPopupChangeAvatar>();
    ResourceTypes::Register<UIPopupEditNickname>();
    UIManager::RegisterOverlayClass<UIPopupChangeAvatar>();
    UIManager::RegisterOverlayClass<UIPopupEditNickname>();
    // Setup types are registered as a kind of their own, in addition to the overlay class and not
    // in place of it.
    UIManager::RegisterSetupClass<UISetupPopupChangeAvatar>();
    UIManager::RegisterSetupClass<UISetupPopupEditNickname>();
    // The profile's and the clan info's small menus, and the card's league badge.
    ResourceTypes::Register<UISimplePopup>();
    // The badge brings its own set of types, so they are added through the function that owns that
    // list.
    RegisterLeaguePlacementTypes();
    ResourceTypes::Register<UIProfilePlayer>();
    ResourceTypes::Register<UIPopupProfile>();
    ResourceTypes::Register<UIPopupBanConfirmation>();
    ResourceTypes::Register<UIPopupClanMemberInfo>();
    ResourceTypes::Register<UIPopupClanInfoElement>();
    ResourceTypes::Register<UIPopupClanInfo>();
    UIManager::RegisterOverlayClass<UIPopupProfile>();
    UIManager::RegisterOverlayClass<UIPopupBanConfirmation>();
    UIManager::RegisterOverlayClass<UIPopupClanMemberInfo>();
    UIManager::RegisterOverlayClass<UIPopupClanInfo>();
    // The lobby menu opens the profile by name.
    UIManager::RegisterSetupClass<UISetupPopupProfile>();
    ResourceTypes::Register<UIClanChest>();
    ResourceTypes::Register<UIPopupClanChest>();
    UIManager::RegisterOverlayClass<UIPopupClanChest>();
    // The search page's rows and its result list.
    ResourceTypes::Register<UIPageClansElement>();
    ResourceTypes::Register<UIClanSearch>();
    // A framework type rather than a clan one; UIClanSearch keeps its scroll part in the
    // serialized _infinityScroll2 field.
    ResourceTypes::Register<InfinityScrollRect2>();
    ResourceTypes::Register<InfinityScroll2GridSizeProviderScene>();
}

}  // namespace Client
