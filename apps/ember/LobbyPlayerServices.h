#pragma once
// What a battle played from the lobby reads of the player (its HUD's collection bonuses and
// campaign level, the level reports' payload) lent from the lobby's services, kept aside while
// the battle runs. Only services that read the player's state: none of them steers the battle,
// so the battle plays as its record says.

#include "services/IServiceLocator.h"
#include "services/ServiceLocatorCore.h"

namespace Ember {

void LendPlayerServices(Meta::Core::ServiceLocation::ServiceLocatorCore& battle,
                        Meta::Core::ServiceLocation::IServiceLocator& lobby);

}  // namespace Ember
