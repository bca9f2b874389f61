#pragma once
// Whether a tap may reach the battle world: no popup or window open, the battle screen up and
// the pointer not over blocking UI. The screen controller tells which screen is up.

#include <functional>

#include "client/core/events/LobbyIdentifiers.h"

namespace Client {

class ClickHelper {
public:
    static bool IsWorldClickAvailable();
    // Null: no screen is known, so no world click.
    static void SetCurrentScreenSource(std::function<ScreenIdentifier()> source);
};

}  // namespace Client
