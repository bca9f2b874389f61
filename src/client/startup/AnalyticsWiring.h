#pragma once
// Connects the analytics pipeline to the services it reads from layers above the analytics
// feature: the full payload, the profile attributes, the season numbers and the screen name.

#include <string>

#include "client/core/events/LobbyIdentifiers.h"
#include "client/ui/screens/UIScreenGame.h"
#include "services/IServiceLocator.h"

namespace Client::Startup {

// Once, before the analytics manager is initialised: the handler table, the screen name and
// the season numbers. The boss season number answers -1 until the boss season manager exists.
void WireAnalytics(Meta::Core::ServiceLocation::IServiceLocator& locator);

// The full payload and the profile attributes over the locator's services, switched on by their
// start-up steps; both ask the arena player ("/mm") and read the player's services, and without
// those they stay off with a warning.
void WirePlayerAnalytics(Meta::Core::ServiceLocation::IServiceLocator& locator);

// The analytics name of what is shown without an overlay: the sub-screen on the battle
// screen, the page in the lobby, the screen elsewhere.
std::string ScreenNameForAnalytics(ScreenIdentifier screen, ScreenGameIdentifier gameScreen, PageIdentifier page);

}  // namespace Client::Startup
