#pragma once
// A named point of the lobby scenery that a lobby button follows.

#include <string>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class LobbyMarker final : public Platform::Component {
public:
    LobbyMarker();
    ~LobbyMarker() override;
    const std::string& MarkerId() const { return markerId_; }
    void SetMarkerId(std::string id) { markerId_ = std::move(id); }
    static const Platform::SerializedMembers<LobbyMarker>& Serialized();

private:
    std::string markerId_;
};

// Registers the scenery's component types with the resource types.
void RegisterLobbySkinTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::LobbyMarker, "Client.LobbyMarker")
