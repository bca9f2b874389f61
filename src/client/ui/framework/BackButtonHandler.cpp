/*
 * Hands a back press to at most one receiver, tried in a fixed order. Receivers outside the UI
 * manager come from one shared BackKeyTargets set. Install swaps that set as a whole and returns
 * the old one, so a caller can put it back later.
 */
#include "client/ui/framework/BackButtonHandler.h"

#include "client/ui/framework/BackKeyTargets.h"
#include "client/ui/framework/UIManager.h"
#include "platform/input/Input.h"

namespace Client {

IGachaSceneVisibility::~IGachaSceneVisibility() = default;
ITroopsOfferScene::~ITroopsOfferScene() = default;
IBoughtCardView::~IBoughtCardView() = default;
IActiveScreen::~IActiveScreen() = default;

BackKeyTargets& BackKeyTargets::Current() {
    static BackKeyTargets targets;
    return targets;
}

BackKeyTargets BackKeyTargets::Install(BackKeyTargets next) {
    auto previous = std::move(Current());
    Current() = std::move(next);
    return previous;
}

void BackButtonHandler::Update() {
    if (!Platform::Input::Current()->BackKeyDown()) {
        return;
    }
    // Held for the call: a handler may install other targets.
    const BackKeyTargets targets = BackKeyTargets::Current();
    if (targets.Gacha && targets.Gacha->IsVisible()) {
        return;
    }
    const auto manager = UIManager::Instance();
    // A false result passes the press on to the popups and windows.
    if (manager->TryHandleBackElement()) {
        return;
    }
    if (const auto popup = manager->GetActivePopup()) {
        // The press ends here whatever the popup does with it, so one press never reaches the
        // window as well.
        popup->HandleBack();
        return;
    }
    if (const auto window = manager->GetActiveWindow()) {
        window->HandleBack();
        return;
    }
    if (targets.TroopsOffer && targets.TroopsOffer->IsVisible()) {
        targets.TroopsOffer->Close();
        return;
    }
    if (targets.BoughtCard && targets.BoughtCard->IsVisible()) {
        targets.BoughtCard->HandleBack();
        return;
    }
    // No visibility test here: being installed is enough for the last receiver.
    if (targets.ActiveScreen) {
        targets.ActiveScreen->HandleBack();
    }
}

}  // namespace Client
