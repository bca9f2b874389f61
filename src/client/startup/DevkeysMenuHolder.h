#pragma once
// The developer menu's place in the lobby's layout. The handshake grants the menu per player;
// the holder asks once, when the layout is made, and only then makes the menu's own layout
// under it, so a player without the grant pays for none of it.

#include <string>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class DevkeysMenuHolder final : public Platform::Component {
public:
    DevkeysMenuHolder();
    ~DevkeysMenuHolder() override;
    static const Platform::SerializedMembers<DevkeysMenuHolder>& Serialized();

protected:
    void OnCreate() override;

private:
    // The menu's layout, read only when granted.
    std::string menu_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::DevkeysMenuHolder, "Client.DevkeysMenuHolder")
