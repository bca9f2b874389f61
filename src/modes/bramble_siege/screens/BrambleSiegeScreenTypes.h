#pragma once
// The tower-capture mode's registration: its battle and view types and its screens, which the
// program registers once before the lobby loads, and the lobby's hooks that the mode fills.

namespace BrambleSiege::Screens {

void RegisterBrambleSiegeScreenTypes();

// The lobby's hooks that the mode fills (its two screens in the screen controller, the territory
// tile's badge), for as long as the object lives: the program holds one over a client run.
class BrambleSiegeLobbyHooks {
public:
    BrambleSiegeLobbyHooks();
    ~BrambleSiegeLobbyHooks();
    BrambleSiegeLobbyHooks(const BrambleSiegeLobbyHooks&) = delete;
    BrambleSiegeLobbyHooks& operator=(const BrambleSiegeLobbyHooks&) = delete;
};

}  // namespace BrambleSiege::Screens
