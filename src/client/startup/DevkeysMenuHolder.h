#pragma once
// The developer menu's place in the lobby's layout. The handshake grants the menu per player;
// the holder asks once, when the layout is made, and only then makes the menu's own layout
// under it, so a player without the grant pays for none of it.

#include <cstdint>
#include <string>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class EventGameLoaded;

class DevkeysMenuHolder final : public Platform::Component {
public:
    DevkeysMenuHolder();
    ~DevkeysMenuHolder() override;
    static const Platform::SerializedMembers<DevkeysMenuHolder>& Serialized();

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameLoaded(EventGameLoaded& event);
    void Unsubscribe();

    // The menu's layout, read only when granted.
    std::string menu_;
    bool subscribed_ = false;
    // The frame the game loaded in; -1 before.
    int32_t loadedAt_ = -1;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::DevkeysMenuHolder, "Client.DevkeysMenuHolder")
