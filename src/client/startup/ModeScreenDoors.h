#pragma once
// The doors between the managers and the mode screens that neither may include: the arena
// manager's loading window, and what the lobby's boss widget opens.

namespace Client::Startup {

// Points the arena manager's loading-window doors at the arena loading window and the boss
// widget at the boss-season screen. The start-up calls it once.
void InstallModeScreenDoors();

}  // namespace Client::Startup
