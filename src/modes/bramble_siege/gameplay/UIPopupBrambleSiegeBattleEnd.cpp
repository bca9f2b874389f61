#include "modes/bramble_siege/gameplay/UIPopupBrambleSiegeBattleEnd.h"

#include "client/core/ServiceBus.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "modes/bramble_siege/gameplay/BrambleSiegeBattleManager.h"

namespace BrambleSiege::Gameplay {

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
