#include "client/ui/clans/ClanScreenTypes.h"

#include "client/ui/clans/ClanModePages.h"
#include "client/ui/clans/PageClans.h"
#include "client/ui/clans/UIClanFlag.h"
#include "client/ui/clans/UIClanSettings.h"
#include "client/ui/clans/UIPopupClanSelectCountry.h"
#include "client/ui/clans/UIPopupClanSelectFlag.h"
#include "client/ui/clans/UIPopupClanSettings.h"
#include "client/ui/clans/profile/UIPopupChangeAvatar.h"
#include "client/ui/clans/profile/UIPopupEditNickname.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterClanScreenTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<PageClans>();
    ResourceTypes::Register<PageClansSearch>();
    ResourceTypes::Register<PageClanChat>();
    ResourceTypes::Register<UIClanFlag>();
    ResourceTypes::Register<UIClanSettings>();
    ResourceTypes::Register<UIPopupClanSettings>();
    UIManager::RegisterOverlayClass<UIPopupClanSettings>();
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
    UIManager::RegisterSetupClass<UISetupPopupChangeAvatar>();
    UIManager::RegisterSetupClass<UISetupPopupEditNickname>();
}

}  // namespace Client
