#pragma once
#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// The coarse state of the game.
enum class GameState : int32_t {
    Menu = 0,
    BattleSetup = 1,
    Battle = 2,
    AfterBattle = 3,
    Pause = 4,
    NotPause = 5,
    BattleTypeMenu = 6,
    BrambleSiege = 7,
    BrambleSiegeMap = 8,
};

// Published on the client bus with the state just entered.
class EventGameStateChanged : public Ember::ClassEvent {
public:
    explicit EventGameStateChanged(GameState currentGameState) : currentGameState_(currentGameState) {}
    GameState CurrentGameState() const { return currentGameState_; }

private:
    GameState currentGameState_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventGameStateChanged, "Client.EventGameStateChanged")
