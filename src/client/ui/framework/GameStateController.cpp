/*
 * Runs the side effect of a state change first, then stores the new state and publishes it on the
 * service bus. Pausing is a time factor of 0 held under this controller's address, so other
 * owners' factors survive it.
 */
#include "client/ui/framework/GameStateController.h"

#include "battle/world/IBattleService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/GameTimeController.h"

namespace Client {

GameStateController::GameStateController() = default;
GameStateController::~GameStateController() = default;

void GameStateController::Initialize() { SwitchState(GameState::Menu); }

void GameStateController::SwitchState(GameState state) {
    // Asking for the current state again publishes no event.
    if (state == currentState_) return;
    if (currentState_ == GameState::Pause) {
        GameTimeController::Instance()->SetModifier(this, OwnerName, 1.0f);
    } else if (state == GameState::Pause) {
        GameTimeController::Instance()->SetModifier(this, OwnerName, 0.0f);
    } else if (state == GameState::Battle) {
        auto battle = ServiceLocator::Instance().GetInstance<Battle::IBattleService>();
        if (!battle->IsWarRunning()) battle->StartWar();
    }
    // Stored before publishing, so a handler reading CurrentState() sees the new state.
    currentState_ = state;
    EventGameStateChanged event(state);
    ServiceBus::Instance().Publish(event);
}

}  // namespace Client
