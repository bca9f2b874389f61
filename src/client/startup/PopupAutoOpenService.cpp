/*
 * On EventGameLoaded, runs two independent checks that may each activate a popup: one for a first
 * save migration, one for an update that crosses the library's version. Initialize resolves the
 * managers before it subscribes, so the handler finds them set; a manager that is null just turns
 * its check off.
 */
#include "client/startup/PopupAutoOpenService.h"

#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/net/AuthInfoManager.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/library/UIPopupsLibrary.h"
#include "client/util/Localization.h"
#include "meta/army/PlayerManager.h"

namespace Client {

PopupAutoOpenService::PopupAutoOpenService() = default;
// Nothing unsubscribes while the service lives; a service that goes leaves no handler behind.
PopupAutoOpenService::~PopupAutoOpenService() {
    ServiceBus::Instance().Unsubscribe<EventGameLoaded>(this, &PopupAutoOpenService::OnEventGameLoaded);
}

void PopupAutoOpenService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    playerManager_ = serviceLocator.GetInstance<Meta::Managers::PlayerManager>();
    authInfoManager_ = serviceLocator.GetInstance<Net::AuthInfoManager>();
    ServiceBus::Instance().Subscribe<EventGameLoaded>(this, &PopupAutoOpenService::OnEventGameLoaded);
}

void PopupAutoOpenService::OnEventGameLoaded(const EventGameLoaded&) {
    // The migration notice is requested first, and a load that meets both conditions activates
    // both popups.
    CheckMigration();
    CheckHandshakeFlagLibrary();
}

void PopupAutoOpenService::CheckMigration() {
    if (playerManager_ == nullptr || !playerManager_->FirstMigrationPerformed()) return;
    UIManager::Instance()->ActivatePopup<UIPopupGoodLuck>(std::make_shared<UISetupPopupGoodLuck>(
        Localization::Get("caption_migration"), Localization::Get("description_migration"),
        Localization::Get("description_migration_add"), Localization::Get("OK_Button_Name"), UIButtonStyle::Gold,
        nullptr));
}

void PopupAutoOpenService::CheckHandshakeFlagLibrary() {
    if (authInfoManager_ == nullptr) return;
    const auto& last = authInfoManager_->LastVersion();
    // Without a recorded last version there is no update to detect, so the promotion is not shown.
    if (!last.has_value()) return;
    static const Net::AppVersion LibraryVersion = Net::AppVersion::Parse("1.4.0");
    // Both sides of the boundary count: from 1.3.0 to 1.4.0 the popup opens, from 1.4.0 to 1.5.0
    // it does not, as the last version had already reached the boundary.
    if (authInfoManager_->CurrentVersion() >= LibraryVersion && *last < LibraryVersion) {
        UIManager::Instance()->ActivatePopup<UIPopupPromoLibrary>(std::make_shared<UISetupPopupPromoLibrary>());
    }
}

}  // namespace Client
