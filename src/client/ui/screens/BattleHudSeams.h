#pragma once
// The two battle HUD button actions the battle screen's back key reaches. The buttons call the
// screen controller themselves, so the screen reaches them through these slots, which the
// battle HUD buttons fill; until then they are empty and the key does nothing.

#include <functional>

namespace Client {

struct BattleHudSeams {
    // UIButtonReturnFromBattleSettings.Return
    static std::function<void()>& ReturnFromBattleSettings();
    // UIButtonPause.PauseBattle
    static std::function<void()>& PauseBattle();
};

}  // namespace Client
