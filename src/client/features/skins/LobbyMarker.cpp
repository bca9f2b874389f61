#include "client/features/skins/LobbyMarker.h"

namespace Client {

LobbyMarker::LobbyMarker() = default;
LobbyMarker::~LobbyMarker() = default;

const Platform::SerializedMembers<LobbyMarker>& LobbyMarker::Serialized() {
    using M = Platform::SerializedMembers<LobbyMarker>;
    static const M members{M::Member<&LobbyMarker::markerId_>("_markerId")};
    return members;
}

}  // namespace Client
