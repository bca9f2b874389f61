/*
 * Enters the mailbox classes into two registries, ResourceTypes and UIManager, in one guarded
 * pass. The popups go into both: as resource types, then as overlay classes, followed by their
 * setup classes.
 */
#include "client/ui/clans/mail/MailScreenTypes.h"

#include <mutex>

#include "client/ui/clans/mail/UIMailTypeIcon.h"
#include "client/ui/clans/mail/UIPopupMail.h"
#include "client/ui/clans/mail/UIPopupMailMessage.h"
#include "client/ui/clans/mail/UIPopupMailMessageContent.h"
#include "client/ui/clans/mail/UIPopupMailMessageContentArena.h"
#include "client/ui/clans/mail/UIPopupMailMessageContentRace.h"
#include "client/ui/clans/mail/UIRewardCheck.h"
#include "client/ui/framework/UIManager.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterMailScreenTypes() {
    static std::once_flag once;
    // Later calls return without registering again, and a concurrent caller waits for the running
    // pass to end. If a registration throws, the flag stays unset and the next call repeats the
    // list from its first entry.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIMailTypeIcon>();
        ResourceTypes::Register<UIRewardCheck>();
        ResourceTypes::Register<UIPopupMailInboxElement>();
        ResourceTypes::Register<UIPopupMail>();
        ResourceTypes::Register<UIPopupMailMessageHeader>();
        ResourceTypes::Register<UIPopupMailMessageContentDefault>();
        ResourceTypes::Register<UIPopupMailMessageContentBoss>();
        ResourceTypes::Register<UIPopupMailMessageSnowflakeArena>();
        ResourceTypes::Register<UIPopupMailMessageContentArena>();
        ResourceTypes::Register<UIPopupMailMessageContentRace>();
        ResourceTypes::Register<UIPopupMailMessage>();
        // Only the two popups are overlays; the icon, the inbox element and the letter's header
        // and content panels need just their resource type entry.
        UIManager::RegisterOverlayClass<UIPopupMail>();
        UIManager::RegisterOverlayClass<UIPopupMailMessage>();
        UIManager::RegisterSetupClass<UISetupPopupMailInbox>();
        UIManager::RegisterSetupClass<UISetupPopupMailMessage>();
    });
}

}  // namespace Client
