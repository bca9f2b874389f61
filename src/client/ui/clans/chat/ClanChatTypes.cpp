/*
 * Registers the component types of the chat rows, their size provider and the chat page with the
 * engine's resource types, so it has to run before a layout that names one of them is loaded.
 */
#include "client/ui/clans/chat/ClanChatTypes.h"

#include "client/ui/clans/chat/ClanChatElementVengeance.h"
#include "client/ui/clans/chat/ClanChatElements.h"
#include "client/ui/clans/chat/ClanChatSizeProviderScene.h"
#include "client/ui/clans/chat/PageClanChat.h"
#include "client/ui/clans/chat/UIPageClanChatElement.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterClanChatTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<ClanChatSizeProviderScene>();
    ResourceTypes::Register<ClanChatElementEmoji>();
    ResourceTypes::Register<ClanChatElementFormation>();
    ResourceTypes::Register<ClanChatElementMail>();
    ResourceTypes::Register<ClanChatElementNotifications>();
    ResourceTypes::Register<ClanChatElementVengeance>();
    ResourceTypes::Register<UIPageClanChatElement>();
    // The page, its list and the emoji button are registered next to their own code.
    RegisterClanChatPageTypes();
}

}  // namespace Client
