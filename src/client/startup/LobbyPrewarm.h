#pragma once
// What the lobby's frames would otherwise read all at once, read ahead a step a time while a
// screen waits (FramePrewarm): the unit view templates and the battle's documents that the
// lobby scene's managers read at its activation, and the settings, templates and table rows
// that the war's set-up reads when the player starts a battle.

#include "services/IServiceLocator.h"

namespace Client {
class FramePrewarm;
}

namespace Client::Startup {

// While the lobby scene loads: each template the unit view factories pool, as they pool them,
// and the battle's shared documents. The bundles are retrieved and the configs read by then.
void AddLobbyManagersPrewarm(FramePrewarm& prewarm, Meta::Core::ServiceLocation::IServiceLocator& locator);

// Once the lobby runs: the camera settings, the hero points and the ability settings the war's
// set-up reads, the products' art the battle screens show, and the troop and hero rows' level
// tables and ability lists the army factories derive on first read.
void AddBattleSetUpPrewarm(FramePrewarm& prewarm, Meta::Core::ServiceLocation::IServiceLocator& locator);

}  // namespace Client::Startup
