#include "client/ui/clans/ClanScreenTypes.h"

#include "client/ui/clans/ClanModePages.h"
#include "client/ui/clans/PageClans.h"
#include "client/ui/clans/UIClanFlag.h"
#include "client/ui/clans/UIClanSettings.h"
#include "client/ui/clans/UIPopupClanSettings.h"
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
}

}  // namespace Client
