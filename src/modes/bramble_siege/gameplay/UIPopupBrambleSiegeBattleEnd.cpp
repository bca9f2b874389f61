#include "modes/bramble_siege/gameplay/UIPopupBrambleSiegeBattleEnd.h"

#include "client/core/ServiceBus.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/ui/framework/UIManager.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"
#include "platform/trace/Trace.h"

namespace BrambleSiege::Gameplay {

void UIPopupBrambleSiegeBattleEnd::Open(const UISetupPopupBrambleSiegeBattleEnd& setup) {
    if (auto ui = Client::UIManager::Instance()) {
        ui->ActivatePopup<UIPopupBrambleSiegeBattleEnd>(setup);
    }
    Platform::Trace::Write("ui", "open UIPopupBrambleSiegeBattleEnd");
}

void UIPopupBrambleSiegeBattleEnd::OnClaim() const {
    if (auto* manager = BrambleSiegeBattleManager::Instance()) manager->Exit();
}

void UIPopupBrambleSiegeBattleEnd::OnExit() const {
    if (auto* manager = BrambleSiegeBattleManager::Instance()) manager->Exit();
}

void UIPopupBrambleSiegeBattleEnd::OnReplay() const {
    Client::EventBrambleSiegeStartBattleCall call(setup_.Location);
    Client::ServiceBus::Instance().Publish(call);
}

}  // namespace BrambleSiege::Gameplay
