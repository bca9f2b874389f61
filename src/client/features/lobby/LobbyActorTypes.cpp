/*
 * Registers the lobby's component types with the platform's resource types in one call.
 */
#include "client/features/lobby/LobbyActorTypes.h"

#include "client/features/lobby/AimTarget.h"
#include "client/features/lobby/LobbyArcherShooter.h"
#include "client/features/lobby/LobbyArrow.h"
#include "client/features/lobby/LobbyChestFillController.h"
#include "client/features/lobby/RagdollController.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

// A new lobby actor class needs its own line here to be registered along with the others; its
// header must be included above.
void RegisterLobbyActorTypes() {
    Platform::ResourceTypes::Register<AimTarget>();
    Platform::ResourceTypes::Register<LobbyArcherShooter>();
    Platform::ResourceTypes::Register<LobbyArrow>();
    Platform::ResourceTypes::Register<LobbyChestFillController>();
    Platform::ResourceTypes::Register<RagdollController>();
}

}  // namespace Client
