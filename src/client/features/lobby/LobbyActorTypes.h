#pragma once
// The lobby scenery's actors as the resource types know them.

namespace Client {

void RegisterLobbyActorTypes();

}  // namespace Client
