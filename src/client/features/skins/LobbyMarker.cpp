/*
 * Ties markerId_ to the serialized name "_markerId" and registers the component type; the name
 * must match the resource data for the id to be read.
 */
#include "client/features/skins/LobbyMarker.h"

#include "platform/resources/ResourceTypes.h"

namespace Client {

LobbyMarker::LobbyMarker() = default;
LobbyMarker::~LobbyMarker() = default;

const Platform::SerializedMembers<LobbyMarker>& LobbyMarker::Serialized() {
    using M = Platform::SerializedMembers<LobbyMarker>;
    static const M members{M::Member<&LobbyMarker::markerId_>("_markerId")};
    return members;
}

void RegisterLobbySkinTypes() { Platform::ResourceTypes::Register<LobbyMarker>(); }

}  // namespace Client
