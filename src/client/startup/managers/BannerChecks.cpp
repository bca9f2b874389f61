#include "client/startup/managers/BannerChecks.h"

#include "client/features/notifications/Notificators.h"
#include "client/startup/managers/GachaManager.h"
#include "client/startup/managers/GachaManagerBuyCard.h"

namespace Client {

bool IsCardDrawVisible() {
    if (GachaManager::HasInstance() && GachaManager::Instance()->IsVisible()) return true;
    return GachaManagerBuyCard::HasInstance() && GachaManagerBuyCard::Instance()->IsVisible();
}

void InstallBannerChecks(bool install) {
    // The battle check stays the default: the game screen is on.
    NotificationConditions::SetChecks(nullptr, install ? NotificationConditions::Check(&IsCardDrawVisible) : nullptr);
}

}  // namespace Client
