#include "client/startup/TutorialGameView.h"

#include "client/battle/service/BattleServiceClient.h"
#include "client/startup/managers/GachaManager.h"
#include "client/startup/managers/GachaManagerBuyCard.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIScreenController.h"

namespace Client {

TutorialGameView::TutorialGameView() = default;
TutorialGameView::~TutorialGameView() = default;

ScreenIdentifier TutorialGameView::CurrentScreen() {
    return UIScreenController::HasInstance() ? UIScreenController::Instance()->CurrentScreen() : ScreenIdentifier::Empty;
}

PageIdentifier TutorialGameView::CurrentPage() {
    return UIScreenController::HasInstance() ? UIScreenController::Instance()->CurrentPage() : PageIdentifier::Territory;
}

bool TutorialGameView::IsChestOpeningShowing() { return GachaManager::HasInstance() && GachaManager::Instance()->IsVisible(); }

bool TutorialGameView::IsBoughtCardShowing() {
    return GachaManagerBuyCard::HasInstance() && GachaManagerBuyCard::Instance()->IsVisible();
}

bool TutorialGameView::IsWarRunning() {
    const auto& battle = BattleServiceClient::Instance();
    return battle != nullptr && battle->IsWarRunning();
}

bool TutorialGameView::IsPausePopupVisible() {
    auto windows = UIManager::Instance();
    return windows != nullptr && windows->IsAnyPopupVisibleOf<UIPopupPause>();
}

}  // namespace Client
