#pragma once
// The coarse game state and the side effects of switching it.

#include "base/TypeName.h"
#include "client/core/SingletonMandatory.h"
#include "client/core/events/EventGameStateChanged.h"

namespace Client {

class GameStateController final : public SingletonMandatory<GameStateController> {
public:
    static constexpr const char* OwnerName = "GameStateController";

    GameStateController();
    ~GameStateController();

    // Switches to Menu, which a new controller already holds: nothing is published.
    void Initialize();
    // Applies the first matching rule only: leaving Pause restores the factor 1, entering it
    // sets 0, entering Battle with no war running starts the war (before the state changes).
    void SwitchState(GameState state);
    GameState CurrentState() const { return currentState_; }

private:
    GameState currentState_ = GameState::Menu;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GameStateController, "Client.GameStateController")
