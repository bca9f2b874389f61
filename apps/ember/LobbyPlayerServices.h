#pragma once
// What a battle played from the lobby reads of the player (its HUD's collection bonuses and
// campaign level, the level reports' payload) lent from the lobby's services, kept aside while
// the battle runs. Only services that read the player's state: none of them steers the battle,
// so the battle plays as its record says.

#include <functional>
#include <memory>

#include "client/core/IClientCommandProcessor.h"
#include "services/IServiceLocator.h"
#include "services/ServiceLocatorCore.h"

namespace Ember {

void LendPlayerServices(Meta::Core::ServiceLocation::ServiceLocatorCore& battle,
                        Meta::Core::ServiceLocation::IServiceLocator& lobby);

// For a campaign battle, which finishes through the campaign's client: the lobby's command path,
// the processors of the battle's start and of the level's rewards, and the server's clock, so
// the player's meta runs and journals those commands as in the lobby.
void LendPlayerMeta(Meta::Core::ServiceLocation::ServiceLocatorCore& battle,
                    Meta::Core::ServiceLocation::IServiceLocator& lobby);

// The lobby's command path for a battle: the commands `accepts` lets through run there, and
// while one runs what the battle's locator lacks is found among the lobby's services; between
// commands the battle sees none of them. The others are dropped (`accepts` says how).
std::shared_ptr<Client::IClientCommandProcessor> LobbyCommandPath(
    Meta::Core::ServiceLocation::ServiceLocatorCore& battle, Meta::Core::ServiceLocation::IServiceLocator& lobby,
    std::function<bool(Client::ICommandInvocation&)> accepts);

}  // namespace Ember
